// The edit's maximum length limits only what the user enters (typing, paste,
// drop, an input method); text set from code is held whole. Undo and redo
// work after every way in. What comes in otherwise than by typing ends at its
// first line break, with "?" for each character without a byte.
#include <gtest/gtest.h>

#include <QActionEvent>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "edit.h"
#include "form.h"

namespace {

// Offscreen has no X selection; ctest runs these cases again under Xvfb.
constexpr const char* NoSelectionClipboard =
    "no selection clipboard on this platform; the ctest cases platform_forms_selection_paste* run this under Xvfb";

class EditRules : public ::testing::Test {
 protected:
  EditRules() {
    form.Show();
    edit = form.Add<TEdit>("Callsign", 6);
    edit->Widget()->show();
    edit->Widget()->setFocus();
  }
  QLineEdit* Line() const { return static_cast<QLineEdit*>(edit->Widget()); }
  void Type(const QString& keys) { QTest::keyClicks(edit->Widget(), keys); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(edit->Widget(), key, modifiers);
  }
  void Undo() { Key(Qt::Key_Z, Qt::ControlModifier); }
  void Redo() { Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

  TForm form{"Form"};
  TEdit* edit = nullptr;
};

struct TypingCase {
  const char* before;  // set from code
  const char* typed;
  const char* after;
};

void PrintTo(const TypingCase& c, std::ostream* out) { *out << '"' << c.before << "\" + \"" << c.typed << '"'; }

class EditTyping : public EditRules, public ::testing::WithParamInterface<TypingCase> {};

// The typing is one undo step, whether or not the limit stopped it.
TEST_P(EditTyping, StopsAtTheLimit) {
  const TypingCase& c = GetParam();
  edit->SetText(c.before);
  Line()->end(false);
  Type(QString::fromLatin1(c.typed));
  EXPECT_EQ(edit->Text(), c.after);
  Undo();
  EXPECT_EQ(edit->Text(), c.before);
  Redo();
  EXPECT_EQ(edit->Text(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditTyping,
                         ::testing::Values(TypingCase{"", "ABC", "ABC"},            // under the limit
                                           TypingCase{"", "ABCDEF", "ABCDEF"},      // exactly the limit
                                           TypingCase{"", "ABCDEFGHIJ", "ABCDEF"},  // past it
                                           TypingCase{"ABCDE", "XYZ", "ABCDEX"},
                                           TypingCase{"ABCDEFGHIJ", "K", "ABCDEFGHIJ"}));  // over-long from code

TEST_F(EditRules, TextSetFromCodeIsHeldWhole) {
  edit->SetText("ABCDEFGHIJ");
  EXPECT_EQ(edit->Text(), "ABCDEFGHIJ");
  EXPECT_EQ(Line()->text().size(), 10);
}

TEST_F(EditRules, DeletingInAnOverLongTextIsAllowedButGrowingItIsNot) {
  edit->SetText("ABCDEFGHIJ");
  Line()->end(false);
  Key(Qt::Key_Backspace);
  EXPECT_EQ(edit->Text(), "ABCDEFGHI");
  Type("X");  // longer than the limit and than the text before
  EXPECT_EQ(edit->Text(), "ABCDEFGHI");
  Line()->setSelection(2, 2);
  Type("X");  // the selection goes; the rest is still over the limit
  EXPECT_EQ(edit->Text(), "ABEFGHI");
  Line()->selectAll();
  Type("Z");
  EXPECT_EQ(edit->Text(), "Z");
}

// Undo gives back all that a deletion took from an over-long text.
TEST_F(EditRules, UndoInAnOverLongTextRestoresItWhole) {
  edit->SetText("ABCDEFGHIJ");
  Line()->selectAll();
  Key(Qt::Key_Backspace);
  EXPECT_EQ(edit->Text(), "");
  Undo();
  EXPECT_EQ(edit->Text(), "ABCDEFGHIJ");
  Redo();
  EXPECT_EQ(edit->Text(), "");
  Undo();
  Line()->end(false);
  Type("K");
  EXPECT_EQ(edit->Text(), "ABCDEFGHIJ");
}

struct PasteCase {
  const char* before;  // set from code
  int selectFrom;      // cursor, or start of the selection
  int selected;        // characters selected
  const char* pasted;  // UTF-8
  const char* after;   // bytes
  int limit = 6;
};

const PasteCase pasteCases[] = {
    {"", 0, 0, "SP3XYZ-12", "SP3XYZ"},              // cut to the limit
    {"AB", 2, 0, "SP3XYZ-12", "ABSP3X"},            // cut to the room left
    {"AB", 2, 0, "1234", "AB1234"},                 // fits exactly
    {"ABCDE", 5, 0, "xy", "ABCDEx"},                // one character left
    {"ABCD", 1, 0, "XYZ", "AXYBCD"},                // at the cursor
    {"ABCDEF", 1, 2, "XYZ", "AXYDEF"},              // over the selection
    {"ABCDEF", 6, 0, "X", "ABCDEF"},                // no room
    {"ABCDEFGHIJ", 2, 2, "XY", "ABEFGHIJ"},         // over-long from code: only the selection goes
    {"ABCDEFGHIJ", 3, 0, "XY", "ABCDEFGHIJ"},       // over-long from code: nothing goes
    {"", 0, 0, "SQ2AB\n", "SQ2AB"},                 // one line: the line break stays out
    {"", 0, 0, "r/52.4/16.9/50\r\n", "r/52.4/16.9/50", 128},
    {"", 0, 0, "AB\nCD", "AB"},                     // and so does all after it
    {"", 0, 0, "AB\rCD", "AB"},
    {"XY", 1, 0, "\nAB", "XY"},
    {"AB", 2, 0, "12\xE2\x82\xAC", "AB12?"},        // a character without a byte shows as "?"
    {"AB", 2, 0, "1234\xE2\x82\xAC", "AB1234"},     // unless it is cut off
    {"", 0, 0, "A\xC3\x89\xD0\x96" "B", "A\xC9?B"},  // AÉЖB: É has a byte
    {"", 0, 0, "\xF0\x9D\x84\x9Ex", "?x"},         // a character beyond 16 bits is one "?"
    {"Beacon text", 0, 11, "Joe\xE2\x80\x99s digi \xE2\x80\x93 Krak\xC3\xB3w", "Joe?s digi ? Krak\xF3w", 95},
    {"", 0, 0, "Joe\xE2\x80\x99s digi", "Joe?s "},  // then cut to the limit
    {"", 0, 0, "SQ9Z\t7\n", "SQ9Z?7"},               // a control character shows as "?" too
    {"", 0, 0, "A\vB\fC", "A?B?C"},
    {"", 0, 0, "AB\xC2\x85" "CD", "AB?CD"},          // U+0085 ends no line
    {"", 0, 0, "\x1F \x7E\x7F\xC2\x80\xC2\x9F\xC2\xA0", "? ~???\xA0", 8},  // the ends of both ranges
};

// The ways text comes in besides typing: the paste key, the context menu's
// Paste and an input method's commit put it at the cursor, over the
// selection; the middle button takes the X selection and a drop its own
// text, at the point clicked or dropped on.
enum class PasteWay { Key, Menu, MiddleButton, Drop, InputMethod };

struct PasteWayCase {
  PasteWay way;
  PasteCase paste;
};

// Each case by each way in, but a case with a selection to replace only by
// the ways that paste at the cursor.
template <typename WayCase, typename Case, std::size_t N, typename Selects>
std::vector<WayCase> ByEachWay(const Case (&cases)[N], Selects selects) {
  std::vector<WayCase> byWay;
  for (PasteWay way : {PasteWay::Key, PasteWay::Menu, PasteWay::MiddleButton, PasteWay::Drop, PasteWay::InputMethod}) {
    const bool atAPoint = way == PasteWay::MiddleButton || way == PasteWay::Drop;
    for (const Case& c : cases) {
      if (!atAPoint || !selects(c)) byWay.push_back({way, c});
    }
  }
  return byWay;
}

std::string WayName(PasteWay way) {
  static const char* const names[] = {"Key", "Menu", "MiddleButton", "Drop", "InputMethod"};
  return names[static_cast<int>(way)];
}

std::string PasteWayCaseName(const ::testing::TestParamInfo<PasteWayCase>& info) {
  return WayName(info.param.way) + std::to_string(info.index);
}

std::string WayParamName(const ::testing::TestParamInfo<PasteWay>& info) { return WayName(info.param); }

void PrintTo(const PasteWayCase& c, std::ostream* out) {
  *out << '"' << c.paste.before << "\" [" << c.paste.selectFrom << ", +" << c.paste.selected << "] <- \""
       << c.paste.pasted << '"';
}

// Pastes text by one way in, at index for the ways that point at a place.
class PastingEdit : public EditRules {
 protected:
  // A point in the edit where a click puts the cursor before the character at index.
  QPoint PointAt(int index) const {
    for (int x = 0; x < Line()->width(); ++x) {
      const QPoint point(x, Line()->height() / 2);
      if (Line()->cursorPositionAt(point) == index) return point;
    }
    ADD_FAILURE() << "no point in the edit for position " << index;
    return {};
  }

  void Paste(PasteWay way, const QString& text, int at) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    switch (way) {
      case PasteWay::Key:
        clipboard->setText(text);
        Key(Qt::Key_V, Qt::ControlModifier);
        break;
      case PasteWay::Menu:
        clipboard->setText(text);
        PasteFromTheContextMenu();
        break;
      case PasteWay::MiddleButton:
        clipboard->setText(text, QClipboard::Selection);
        QTest::mouseClick(edit->Widget(), Qt::MiddleButton, Qt::NoModifier, PointAt(at));
        break;
      case PasteWay::Drop: {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(PointAt(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit->Widget(), &enter);
        QDropEvent drop(PointAt(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit->Widget(), &drop);
        break;
      }
      case PasteWay::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(edit->Widget(), &commit);
        break;
      }
    }
  }

  // Offscreen there is no selection: the middle-button cases run under X.
  static bool CanPaste(PasteWay way) {
    return way != PasteWay::MiddleButton || QGuiApplication::clipboard()->supportsSelection();
  }

  void PasteFromTheContextMenu() {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), edit->Widget()->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(edit->Widget(), &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    const auto paste = std::find_if(actions.begin(), actions.end(),
                                    [](const QAction* action) { return action->text().startsWith("&Paste"); });
    ASSERT_NE(paste, actions.end());
    (*paste)->trigger();
    menu->close();
  }
};

class EditPaste : public PastingEdit, public ::testing::WithParamInterface<PasteWayCase> {};

// A paste replaces the selection, then inserts at the cursor what fits below
// the limit and drops the rest, whichever way it comes in; undo and redo
// take it back and bring it again, the text before it whole.
TEST_P(EditPaste, InsertsWhatFitsAtTheCursor) {
  const auto& [way, c] = GetParam();
  if (!CanPaste(way)) GTEST_SKIP() << NoSelectionClipboard;
  edit->SetMaxLength(c.limit);
  edit->SetText(c.before);
  Line()->setSelection(c.selectFrom, c.selected);
  Paste(way, QString::fromUtf8(c.pasted), c.selectFrom);
  EXPECT_EQ(edit->Text(), c.after);
  Undo();
  EXPECT_EQ(edit->Text(), c.before);
  Redo();
  EXPECT_EQ(edit->Text(), c.after);
}

bool SelectsText(const PasteCase& c) { return c.selected > 0; }

INSTANTIATE_TEST_SUITE_P(Cases, EditPaste, ::testing::ValuesIn(ByEachWay<PasteWayCase>(pasteCases, SelectsText)),
                         PasteWayCaseName);

// What the edit holds before the paste: nothing, typed "AB", typed "AB"
// deleted whole, or typed "AB" selected for the paste to replace.
enum class Before { Nothing, Typing, Deletion, Selection };

struct PasteStepCase {
  Before before;
  const char* pasted;
  const char* typedAfter;
  std::vector<std::string> undone;  // the text, then after each undo
};

const PasteStepCase pasteStepCases[] = {
    {Before::Nothing, "CD", "E", {"CDE", "CD", ""}},
    {Before::Typing, "CD", "E", {"ABCDE", "ABCD", "AB", ""}},
    {Before::Deletion, "CD", "E", {"CDE", "CD", "", "AB", ""}},
    {Before::Selection, "CD", "E", {"CDE", "CD", "AB", ""}},
    {Before::Selection, "\nXY", "Z", {"Z", "", "AB", ""}},  // the paste empties the edit
};

struct PasteStepWayCase {
  PasteWay way;
  PasteStepCase step;
};

std::string PasteStepWayCaseName(const ::testing::TestParamInfo<PasteStepWayCase>& info) {
  static const char* const befores[] = {"FromEmpty", "AfterTyping", "AfterDeletion", "OverTheSelection"};
  return WayName(info.param.way) + befores[static_cast<int>(info.param.step.before)] + std::to_string(info.index);
}

void PrintTo(const PasteStepWayCase& c, std::ostream* out) { *out << '"' << c.step.pasted << '"'; }

class EditPasteStep : public PastingEdit, public ::testing::WithParamInterface<PasteStepWayCase> {};

// A paste is an undo step of its own whichever way it comes in, apart from
// the typing or deletion before it and the typing after it.
TEST_P(EditPasteStep, IsUndoneApartFromTheStepsAround) {
  const auto& [way, c] = GetParam();
  if (!CanPaste(way)) GTEST_SKIP() << NoSelectionClipboard;
  edit->SetText("");
  if (c.before != Before::Nothing) Type("AB");
  if (c.before == Before::Deletion || c.before == Before::Selection) Line()->selectAll();
  if (c.before == Before::Deletion) Key(Qt::Key_Backspace);
  Paste(way, QString::fromLatin1(c.pasted), Line()->cursorPosition());
  Type(QString::fromLatin1(c.typedAfter));
  EXPECT_EQ(edit->Text(), c.undone.front());
  for (std::size_t i = 1; i < c.undone.size(); ++i) {
    Undo();
    EXPECT_EQ(edit->Text(), c.undone[i]) << "after undo " << i;
  }
  for (std::size_t i = c.undone.size() - 1; i-- > 0;) {
    Redo();
    EXPECT_EQ(edit->Text(), c.undone[i]) << "after redo back to undo " << i;
  }
}

bool ReplacesASelection(const PasteStepCase& c) { return c.before == Before::Selection; }

INSTANTIATE_TEST_SUITE_P(Ways, EditPasteStep,
                         ::testing::ValuesIn(ByEachWay<PasteStepWayCase>(pasteStepCases, ReplacesASelection)),
                         PasteStepWayCaseName);

// Wires Qt's Paste action, the first Paste added to each menu built while
// it lives, to Qt's own paste once more by a function pointer, the way
// newer Qt wires its menu.
class QtPasteWiring : public QObject {
 public:
  explicit QtPasteWiring(QLineEdit* edit) : edit_(edit) { QApplication::instance()->installEventFilter(this); }
  ~QtPasteWiring() override { QApplication::instance()->removeEventFilter(this); }
  bool Wired() const { return wired_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* menu = qobject_cast<QMenu*>(watched);
    if (event->type() != QEvent::ActionAdded || menu == nullptr || menu->property(WiredMenu).toBool()) return false;
    QAction* action = static_cast<QActionEvent*>(event)->action();
    if (action->text().startsWith("&Paste")) {
      connect(action, &QAction::triggered, edit_, &QLineEdit::paste);
      menu->setProperty(WiredMenu, true);
      wired_ = true;
    }
    return false;
  }

 private:
  static constexpr const char* WiredMenu = "qtPasteWired";
  QLineEdit* edit_;
  bool wired_ = false;
};

// The menu's Paste keeps the rules however Qt wires its own Paste action.
TEST_F(PastingEdit, MenuPasteKeepsTheRulesHoweverQtWiresIt) {
  const QtPasteWiring wiring(Line());
  for (const auto& [pasted, after] : {std::pair{"SQ2AB\n", "SQ2AB"}, std::pair{"\xF0\x9D\x84\x9Ex", "?x"}}) {
    edit->SetText("");
    Paste(PasteWay::Menu, QString::fromUtf8(pasted), 0);
    EXPECT_EQ(edit->Text(), after);
  }
  EXPECT_TRUE(wiring.Wired());
}

// After typing, a paste over the selection that the limit cuts is undone
// back to the typed text.
TEST_F(PastingEdit, CutPasteOverTypedTextIsUndoneToIt) {
  edit->SetText("");
  Type("AB");
  Line()->selectAll();
  Paste(PasteWay::Key, "XYZUVWQ", 0);
  EXPECT_EQ(edit->Text(), "XYZUVW");
  Undo();
  EXPECT_EQ(edit->Text(), "AB");
  Redo();
  EXPECT_EQ(edit->Text(), "XYZUVW");
}

// The middle button pastes the X selection at the place clicked, cut the
// same way. Offscreen there is no selection: a test of its own runs this
// under X.
TEST_F(EditRules, MiddleButtonPasteIsCutToTheRoomLeft) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard->supportsSelection()) GTEST_SKIP() << NoSelectionClipboard;
  clipboard->setText("SP3XYZ-12", QClipboard::Selection);
  edit->SetText("AB");
  QTest::mouseClick(edit->Widget(), Qt::MiddleButton, Qt::NoModifier, QPoint(edit->Widget()->width() - 2, 5));
  EXPECT_EQ(edit->Text(), "ABSP3X");
}

// Under X, Ctrl+Shift+Insert pastes the selection, not the clipboard, by
// the same rules.
TEST_F(EditRules, SelectionPasteKeyTakesTheSelection) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard->supportsSelection()) GTEST_SKIP() << NoSelectionClipboard;
  clipboard->setText("SP3XYZ-12\n", QClipboard::Selection);
  clipboard->setText("clipboard");
  edit->SetText("AB");
  Line()->end(false);
  Key(Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(edit->Text(), "ABSP3X");
}

class ReadOnlyEdit : public PastingEdit, public ::testing::WithParamInterface<PasteWay> {};

TEST_P(ReadOnlyEdit, TakesNothing) {
  const PasteWay way = GetParam();
  if (!CanPaste(way)) GTEST_SKIP() << NoSelectionClipboard;
  edit->SetText("AB");
  edit->SetReadOnly(true);
  Paste(way, "CD", 2);
  Type("E");
  EXPECT_EQ(edit->Text(), "AB");
}

// The read-only context menu has no Paste, and input methods are off.
INSTANTIATE_TEST_SUITE_P(Ways, ReadOnlyEdit,
                         ::testing::Values(PasteWay::Key, PasteWay::MiddleButton, PasteWay::Drop),
                         WayParamName);

TEST_F(EditRules, TextIsOneByteACharacterThroughLatin1) {
  edit->SetText("\xE9t\xE9");
  EXPECT_EQ(edit->Text(), "\xE9t\xE9");
  EXPECT_EQ(Line()->text(), QString::fromUtf8("\xC3\xA9t\xC3\xA9"));

  edit->SetText("");
  Type("a");
  // The euro sign has no byte.
  QTest::sendKeyEvent(QTest::Click, edit->Widget(), Qt::Key_unknown, QString(QChar(0x20AC)), Qt::NoModifier);
  QTest::sendKeyEvent(QTest::Click, edit->Widget(), Qt::Key_unknown, QString(QChar(0xE9)), Qt::NoModifier);
  EXPECT_EQ(edit->Text(), "a\xE9");
}

// What an input method commits while it goes on composing leaves the text
// being composed shown after it, the cursor within it.
TEST_F(EditRules, ComposingGoesOnAfterACommit) {
  Type("AB");
  const auto compose = [this](const QString& committed) {
    QInputMethodEvent event("xyz", {{QInputMethodEvent::Cursor, 3, 1, {}}});
    event.setCommitString(committed);
    QApplication::sendEvent(edit->Widget(), &event);
    return Line()->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
  };
  const int beforeTheCommit = compose("");
  const int afterTheCommit = compose("C");
  EXPECT_EQ(edit->Text(), "ABC");
  EXPECT_GT(afterTheCommit, beforeTheCommit);
}

TEST_F(EditRules, NoLimitWhenTheMaximumIsZero) {
  edit->SetMaxLength(0);
  Type("ABCDEFGHIJKL");
  EXPECT_EQ(edit->Text(), "ABCDEFGHIJKL");
}

}  // namespace
