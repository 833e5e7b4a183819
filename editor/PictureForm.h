// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The texts of the current picture: its name (turned into capitals as it is
// typed), the description with what is left of the room the activities
// show, the regions where the animal lives and the photo's credit. The form
// only reports what the teacher typed; the document decides and the window
// shows the result again through showEntry.

#include "PictureEntry.h"
#include "SetDocument.h"

#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace lumora::editor {

class RegionTiles;

class PictureForm : public QWidget {
    Q_OBJECT
public:
    explicit PictureForm(QWidget* parent = nullptr);

    // Null: no picture is chosen, and the form is disabled.
    void showEntry(const PictureEntry* entry);
    // After showEntry: `count` pictures are selected and the credit fields
    // apply to all of them; a field whose values differ among them is shown
    // empty, saying so.
    void showSelection(int count, const std::array<bool, 3>& creditDiffers);

    QLineEdit* authorEdit() const { return m_author; }

    QLineEdit* nameEdit() const { return m_name; }
    QPlainTextEdit* descriptionEdit() const { return m_description; }
    RegionTiles* regionTiles() const { return m_regions; }
    // The form's fields as Tab visits them, top to bottom.
    QList<QWidget*> tabChain() const;

signals:
    void textEdited(TextField field, const QString& text);
    void nameFinished();
    void regionToggled(int region, bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateRoomLeft();

    QLineEdit* m_name;
    QPlainTextEdit* m_description;
    QLabel* m_roomLeft;
    RegionTiles* m_regions;
    QLabel* m_regionsHeading;
    QLineEdit* m_author;
    QComboBox* m_licence;
    QLineEdit* m_source;
    QLabel* m_creditsFor;
    bool m_showing = false;
};

} // namespace lumora::editor
