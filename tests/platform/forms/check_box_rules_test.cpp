// A check box's click handler runs at once, and only when its state
// changes, whether code or the user changes it.
#include <gtest/gtest.h>

#include <QTest>

#include "check_box.h"
#include "exception.h"
#include "form.h"
#include "scripted_dialogs.h"

namespace {

// One row of the table: the starting state, the state set from code, and how many times the
// handler must run.
struct SetCase {
  bool initial;
  bool set;
  int runs;
};

void PrintTo(const SetCase& c, std::ostream* out) { *out << c.initial << " to " << c.set; }

class CheckBoxSet : public ::testing::TestWithParam<SetCase> {};

TEST_P(CheckBoxSet, HandlerRunsOnlyOnAChange) {
  const SetCase& c = GetParam();
  TForm form("Form");
  auto* box = form.Add<TCheckBox>("Box", "Box");
  box->SetChecked(c.initial);
  std::vector<bool> seen;  // the state the handler sees
  // The handler is attached only after the starting state is set, so that setting it is never
  // counted as a run.
  box->OnClick = [&](TObject* sender) {
    EXPECT_EQ(sender, box);
    // Records the state inside the handler, so the check below shows it already sees the new
    // state.
    seen.push_back(box->Checked());
  };
  box->SetChecked(c.set);
  ASSERT_EQ(static_cast<int>(seen.size()), c.runs);
  if (c.runs) {
    EXPECT_EQ(seen[0], c.set);
  }
  EXPECT_EQ(box->Checked(), c.set);
}

// Two rows change the state and expect one run; two set the same state again and expect none.
INSTANTIATE_TEST_SUITE_P(Cases, CheckBoxSet,
                         ::testing::Values(SetCase{false, false, 0}, SetCase{false, true, 1}, SetCase{true, true, 0},
                                           SetCase{true, false, 1}));

TEST(CheckBoxUser, AClickTogglesAndRunsTheHandlerOnce) {
  TForm form("Form");
  form.Show();
  auto* box = form.Add<TCheckBox>("Box", "Box");
  box->SetBounds(0, 0, 100, 20);
  box->Widget()->show();
  int runs = 0;
  box->OnClick = [&](TObject*) { ++runs; };
  // The click point (8, 10) lies inside the 100 by 20 bounds set above.
  QTest::mouseClick(box->Widget(), Qt::LeftButton, {}, QPoint(8, 10));
  EXPECT_TRUE(box->Checked());
  EXPECT_EQ(runs, 1);
}

TEST(CheckBoxUser, AnExceptionFromTheHandlerGoesToTheErrorBox) {
  ScriptedDialogs dialogs;
  TForm form("Form");
  auto* box = form.Add<TCheckBox>("Box", "Box");
  box->OnClick = [](TObject*) { throw Exception("Refused"); };
  // The throw does not leave SetChecked: the box shows "Refused" with a period added, and the
  // state stays changed.
  box->SetChecked(true);
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].Text, "Refused.");
  EXPECT_TRUE(box->Checked());
}

}  // namespace
