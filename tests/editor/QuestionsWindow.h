// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The editor's window shown offscreen with its "Pytania" page in front, for
// the tests of that page.

#include "EditorWindow.h"
#include "QuestionList.h"
#include "QuestionPage.h"
#include "SetDocument.h"

#include <QApplication>
#include <QTabWidget>

namespace lumora::test {

struct QuestionsWindow {
    editor::EditorWindow window;
    editor::QuestionPage* page;
    editor::QuestionList* list;
    QuestionsWindow()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        page = window.findChild<editor::QuestionPage*>();
        window.findChild<QTabWidget*>(QStringLiteral("pages"))->setCurrentWidget(page);
        list = window.document()->questions();
    }
    template <typename T> T* child(const char* name) const { return page->findChild<T*>(QLatin1String(name)); }
};

} // namespace lumora::test
