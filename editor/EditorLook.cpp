// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorLook.h"

namespace lumora::editor {

// Returns the style sheet that gives the editor its green and cream look, as one constant text.
// Rules with a # apply to widgets by object name, so a widget renamed in the window silently loses
// its style.
QString editorStyleSheet()
{
    // Where two rules are equally specific the later one wins, so the :disabled rules must stay
    // below :hover and :focus, or a disabled button would light up under the mouse. The roomLeft
    // colour depends on the property "over"; Qt does not restyle a widget when a property changes,
    // so the code that sets it has to polish the label again. The raw string ends at the first
    // closing bracket followed by a quote, so that pair cannot appear in a rule.
    return QStringLiteral(R"(
QMainWindow, QScrollArea, QScrollArea > QWidget > QWidget#form { background: #f6f2df; }
QToolBar { background: #005b2e; border: none; spacing: 4px; padding: 3px; }
QToolBar QToolButton { color: white; background: #1f7a3a; border: 1px solid #0b4a22; border-radius: 4px;
                       padding: 4px 8px; font-weight: bold; }
QToolBar QToolButton:hover, QToolBar QToolButton:focus { background: #2f944a; }
QToolBar QToolButton:disabled { color: #9fc4a8; background: #2a6a3c; }
QMenuBar { background: #005b2e; color: white; }
QMenuBar::item:selected { background: #2f944a; }
QLabel#heading { color: #005b2e; font-weight: bold; margin-top: 4px; }
QLabel#roomLeft { color: #4a5a4a; }
QLabel#roomLeft[over="true"] { color: #9a6200; }
QLabel#creditsFor { color: #005b2e; font-style: italic; }
QLabel#checks, QLabel#setChecks { background: #fffdf2; border: 1px solid #c9c3a0; border-radius: 4px; padding: 4px; }
QLabel#previewTitle, QLabel#stripTitle, QLabel#cropTitle { color: white; background: #005b2e; font-weight: bold; padding: 3px 6px; }
QListView#strip { background: #1f4d2a; color: white; border: none; }
QListView#strip::item:selected { background: #2f944a; color: white; }
QLineEdit, QPlainTextEdit, QComboBox { background: white; border: 1px solid #8fae8f; border-radius: 3px; padding: 2px; }
QLineEdit:focus, QPlainTextEdit:focus, QComboBox:focus { border: 2px solid #2f944a; }
QLineEdit:disabled, QPlainTextEdit:disabled, QComboBox:disabled { background: #ebe6cf; color: #8c8672; border-color: #cfc8a8; }
QLabel#heading:disabled, QLabel#roomLeft:disabled { color: #9aa89a; }
QPushButton { color: white; background: #1f7a3a; border: 1px solid #0b4a22; border-radius: 4px; padding: 3px 12px; }
QPushButton:hover, QPushButton:focus { background: #2f944a; }
QPushButton:disabled { color: #9fc4a8; background: #2a6a3c; border-color: #2a6a3c; }
QProgressBar { border: 1px solid #0b4a22; border-radius: 3px; text-align: center; background: white; }
QProgressBar::chunk { background: #2f944a; }
QStatusBar { background: #e8e2c4; }
)");
}

} // namespace lumora::editor
