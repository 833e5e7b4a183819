// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the switching: what ActivityMenu asks of it
// (clocks, the activity windows, the transitions, the heading and the
// captions), each activity's window and button found through the menu's
// table.
#include "shell/TForm1.h"

#include "services/ReadAloud.h"
#include "shell/Efekty.h"
#include "ui/ErrorReport.h"
#include "ui/ResourcePictures.h"

namespace lumora::shell {

ui::Label* TForm1::hotSpotFor(Activity code) const
{
    const ActivityEntry* row = activityEntry(code);
    return row ? hotSpot(row->hotSpot) : LSprawdz;
}

ui::Form* TForm1::windowFor(Activity code) const
{
    const ActivityEntry* row = activityEntry(code);
    if (!row)
        return nullptr;
    // In the order of ActivityWindow.
    const std::array<ui::Form*, kActivityWindowCount> forms {
        m_windows.Form2, m_windows.FormPuz, m_windows.FormGdzie, m_windows.FOdkrywcy, m_windows.Fmapy, m_windows.FAutor,
    };
    return forms[int(row->window)];
}

void TForm1::stopClock(Clock clock)
{
    ui::Timer* t = clock == Clock::Quiz ? m_windows.quizClock : m_windows.puzzleClock;
    if (t && t->enabled())
        t->setEnabled(false);
}

void TForm1::closeActivityWindow(Activity code)
{
    // What was read for the window that closes no longer applies.
    m_services.reading->clear();
    if (ui::Form* f = windowFor(code))
        f->closeForm();
}

void TForm1::showActivityWindow(Activity code)
{
    if (ui::Form* f = windowFor(code))
        f->showForm();
}

void TForm1::selectFirstNaturalist()
{
    if (m_windows.selectFirstNaturalist)
        m_windows.selectFirstNaturalist();
}

void TForm1::processPendingMessages()
{
    m_services.waits->processPendingMessages();
}

void TForm1::zoomOpen(QPoint origin, const ZoomRect& target)
{
    ZoomOpen(ImTlo->canvas(), *m_services.waits, origin.x(), origin.y(), target);
}

void TForm1::zoomClose(QPoint origin, const ZoomRect& target)
{
    ZoomClose(ImTlo->canvas(), *m_services.waits, origin.x(), origin.y(), target);
}

void TForm1::showHeading(const QString& resource)
{
    ui::check(ui::LoadResourceJpeg(resource, *ImNaglowek));
    if (!PNagl->isVisible())
        PNagl->show();
}

void TForm1::setCaptionColor(Caption caption, const QColor& color)
{
    if (ui::Label* l = captionLabel(caption))
        l->setFontColor(color);
}

void TForm1::startQuiz(Activity code)
{
    if (m_windows.startQuiz)
        m_windows.startQuiz(int(code));
}

} // namespace lumora::shell
