// The colour-to-value page driven through its real controls: list choices, the compute, clear
// and close pictures, the ring captions and the side bar. The message window answers the
// missing-ring reports from inside its modal loop.
#include "CV.h"
#include "Barre.h"
#include "Controls.h"
#include "Info.h"
#include "Module.h"
#include "WindowTest.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Creates the application's forms once, before any test, in start-up order. All tests then share
// the same ResiPage1, Main and MessPage, so whatever one test leaves on the page is what the next
// test sees.
class Windows : public ::testing::Environment {
public:
    void SetUp() override {
        // As at start-up: the main menu first (the main window), the message window last.
        Application->CreateForm(Main);
        Application->CreateForm(ResiPage1);
        Application->CreateForm(MessPage);
    }
};
// Registering from a static initializer makes gtest run this SetUp before the first test. The
// returned pointer is kept but not read.
const auto* const windows = ::testing::AddGlobalTestEnvironment(new Windows);

// The five lists, ring 1 first; an empty name leaves the list with nothing selected.
void Choose(const QStringList& names) {
    QComboBox* lists[] = {ResiPage1->ComboBox1, ResiPage1->ComboBox2, ResiPage1->ComboBox3,
                          ResiPage1->ComboBox4, ResiPage1->ComboBox5};
    // Lists beyond names.size() get an empty name, so a four-name call also clears ring 5. Index
    // -1 leaves a list with nothing selected.
    for (int i = 0; i < 5; ++i) {
        const QString name = i < names.size() ? names[i] : QString();
        const int index = name.isEmpty() ? -1 : lists[i]->findText(name);
        // A name missing from its list fails here, so a misspelt ring in a table cannot quietly
        // deselect that list.
        ASSERT_TRUE(name.isEmpty() || index >= 0) << name.toStdString();
        lists[i]->setCurrentIndex(index);
    }
}

// Clicks the compute picture; returns the text of the message window if it showed (closing it
// with its Ok picture), or an empty text.
QString Compute() {
    QString message;
    // The callback runs inside the message window's modal loop. It reads the phrase and clicks Ok
    // so that the click on CalcKey below can return. When the window is hidden it does nothing and
    // the message stays empty.
    WhenModal([&] {
        if (!MessPage->isVisible()) return;
        message = MessPage->MessPhrase->text();
        ClickOn(MessPage->Image1);
    });
    ClickOn(ResiPage1->CalcKey);
    Pump(); // the answer is spent even when no message showed
    return message;
}

// Everything the page shows as the result of a computation.
struct Shown {
    // All shown results are gathered in one value so the defaulted == can check in one comparison
    // that nothing anywhere on the page changed.
    QStringList edits, units;
    QList<bool> visible;
    QList<quint32> fills;
    bool operator==(const Shown&) const = default;
};

Shown WhatThePageShows() {
    Shown s;
    for (QLineEdit* e :
         {ResiPage1->Edit1, ResiPage1->Edit2, ResiPage1->Edit3, ResiPage1->Edit4, ResiPage1->Edit5})
        s.edits << e->text();
    for (QLabel* l : {ResiPage1->UnitR, ResiPage1->UnitMin, ResiPage1->UnitMax})
        s.units << l->text();
    // One visibility flag and one brush colour per ring shape, in ring order.
    for (TShape* shape : {ResiPage1->Shape1, ResiPage1->Shape2, ResiPage1->Shape3,
                          ResiPage1->Shape4, ResiPage1->Shape5}) {
        s.visible << shape->isVisible();
        s.fills << shape->brushColor();
    }
    return s;
}

// Each test starts with the page shown and the error reports cleared. TearDown fails the test if
// anything was reported during it, listing the reports.
class ColourToValuePage : public ::testing::Test {
protected:
    void SetUp() override {
        ErrorReports().clear();
        ResiPage1->Show();
        Pump();
    }
    void TearDown() override {
        EXPECT_TRUE(ErrorReports().isEmpty()) << ErrorReports().join(' ').toStdString();
    }
};

TEST_F(ColourToValuePage, CreatedHiddenAndEmptyWithEveryListItem) {
    // The first test sees the page as start-up left it (the fixture has only shown it).
    EXPECT_EQ(ResiPage1->windowTitle(), QStringLiteral("[CV]  Conversion Couleur => Valeur "));
    // The page's fixed size in pixels.
    EXPECT_EQ(ResiPage1->size(), QSize(714, 369));
    const Shown start = WhatThePageShows();
    EXPECT_EQ(start.edits, QStringList(5, QString()));
    EXPECT_EQ(start.units, QStringList(3, QString()));
    EXPECT_EQ(start.visible, QList<bool>(5, false));
    for (QComboBox* list : {ResiPage1->ComboBox1, ResiPage1->ComboBox2, ResiPage1->ComboBox3,
                            ResiPage1->ComboBox4, ResiPage1->ComboBox5}) {
        EXPECT_EQ(list->currentIndex(), -1);
        EXPECT_FALSE(list->isEditable());
    }
    auto items = [](QComboBox* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts.join(',');
    };
    EXPECT_EQ(items(ResiPage1->ComboBox1), "Marron,Rouge,Orange,Jaune,Vert,Bleu,Violet,Gris,Blanc");
    EXPECT_EQ(items(ResiPage1->ComboBox2),
              "Noir,Marron,Rouge,Orange,Jaune,Vert,Bleu,Violet,Gris,Blanc");
    EXPECT_EQ(items(ResiPage1->ComboBox3),
              "Noir,Marron,Rouge,Orange,Jaune,Vert,Bleu,Violet,Gris,Blanc,Or,Argent");
    EXPECT_EQ(items(ResiPage1->ComboBox4), "Marron,Rouge,Vert,Bleu,Violet,Gris,Or,Argent");
    // ComboBox5 starts with an empty item. Selecting index 0 is how ring 5 is cleared after a
    // choice.
    EXPECT_EQ(items(ResiPage1->ComboBox5), ",Marron,Rouge,Orange,Jaune,Bleu,Violet,Blanc");
}

TEST_F(ColourToValuePage, ComputesTheValueBoundsAndUnitsOfEachRow) {
    // Worked example, row 2: Jaune 4 and Violet 7 give 47, and Marron multiplies by 10 to give
    // 470. The Or tolerance of 5 gives 446.5 and 493.5, shown as 446 and 493. In row 3, Rouge
    // gives 4700, shown in kilo units as the full digits of 4.7 held in single precision.
    struct Row {
        QStringList rings;
        QStringList edits; // Edit1, Edit2, Edit3, Edit5
        QStringList units; // UnitR, UnitMin, UnitMax
    } rows[] = {
        {{"Jaune", "Violet", "Noir", "Or"}, {"47", "44", "49", "5"}, {"Ohms", "Omhs", "Omhs"}},
        {{"Jaune", "Violet", "Marron", "Or"}, {"470", "446", "493", "5"}, {"Ohms", "Omhs", "Omhs"}},
        {{"Jaune", "Violet", "Rouge", "Or"},
         {"4.69999980926514", "4.46500015258789", "4.93499994277954", "5"},
         {"K.Omhs", "K.Omhs", "K.Omhs"}},
        {{"Marron", "Noir", "Orange", "Argent"},
         {"10", "9", "11", "10"},
         {"K.Omhs", "K.Omhs", "K.Omhs"}},
        {{"Marron", "Noir", "Vert", "Marron"},
         {"1", "990", "1.00999999046326", "1"},
         {"M.Ohms", "K.Omhs", "M.Omhs"}},
        {{"Jaune", "Violet", "Or", "Or"},
         {"4.70000028610229", "4", "4", "5"},
         {"Ohms", "Omhs", "Omhs"}},
        {{"Marron", "Noir", "Argent", "Or"},
         {"0.0999999940395355", "0", "0", "5"},
         {"Ohms", "Omhs", "Omhs"}},
        {{"Blanc", "Blanc", "Blanc", "Or"},
         {"99000", "94050", "103950", "5"},
         {"M.Ohms", "M.Omhs", "M.Omhs"}},
    };
    // For each row: four rings are chosen and computed with no message. The row then checks the
    // value, lower and upper bounds and tolerance, the three unit labels, that four shapes are
    // shown and the fifth hidden, and that each shape is filled with ColourToDisplayColour of its
    // ring.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rings.join(' ').toStdString());
        Choose(row.rings);
        ASSERT_EQ(Compute(), QString());
        const Shown s = WhatThePageShows();
        // Edit4 (index 3) holds the ring-5 coefficient, so four-ring rows compare the other edits
        // and expect Edit4 empty.
        EXPECT_EQ((QStringList{s.edits[0], s.edits[1], s.edits[2], s.edits[4]}), row.edits);
        EXPECT_EQ(s.edits[3], QString()); // no ring 5
        EXPECT_EQ(s.units, row.units);
        EXPECT_EQ(s.visible, (QList<bool>{true, true, true, true, false}));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(s.fills[i], ColourToDisplayColour(row.rings[i])) << "ring " << i + 1;
    }
}

// With a fifth ring chosen, Edit4 shows its coefficient (10 for Bleu) and all five shapes are
// visible.
TEST_F(ColourToValuePage, PaintsFiveRingsAndShowsTheTemperatureCoefficient) {
    Choose({"Jaune", "Violet", "Rouge", "Or", "Bleu"});
    ASSERT_EQ(Compute(), QString());
    const Shown s = WhatThePageShows();
    EXPECT_EQ(s.edits,
              (QStringList{"4.69999980926514", "4.46500015258789", "4.93499994277954", "10", "5"}));
    EXPECT_EQ(s.visible, QList<bool>(5, true));
    EXPECT_EQ(s.fills,
              (QList<quint32>{0x0000FFFF, 0x00800080, 0x000000FF, 0x00A9FEED, 0x00FF0000}));
}

// Violet's tolerance shows with all its digits rather than cut short.
TEST_F(ColourToValuePage, ATolerancePastFourCharactersShowsWhole) {
    Choose({"Marron", "Noir", "Rouge", "Violet"});
    ASSERT_EQ(Compute(), QString());
    EXPECT_EQ(ResiPage1->Edit5->text(), QStringLiteral("0.100000001490116"));
}

TEST_F(ColourToValuePage, RingFiveIsOptionalAndItsEmptyItemClearsIt) {
    // Orange, Orange and Marron give 33 × 10 = 330. Marron as ring 5 puts 100 in Edit4.
    Choose({"Orange", "Orange", "Marron", "Rouge", "Marron"});
    ASSERT_EQ(Compute(), QString());
    EXPECT_EQ(ResiPage1->Edit4->text(), QStringLiteral("100"));
    EXPECT_TRUE(ResiPage1->Shape5->isVisible());
    EXPECT_EQ(ResiPage1->Shape5->brushColor(), 0x00000080u);

    // Recomputing after selecting the empty item empties Edit4 and hides Shape5, with no
    // missing-ring message.
    ResiPage1->ComboBox5->setCurrentIndex(0); // the empty item
    ASSERT_EQ(Compute(), QString());
    EXPECT_EQ(ResiPage1->Edit4->text(), QString());
    EXPECT_FALSE(ResiPage1->Shape5->isVisible());
    EXPECT_EQ(ResiPage1->Edit1->text(), QStringLiteral("330")); // the rest is still computed
}

// Each case first computes a valid five-ring result, then empties rings. Only the lowest-numbered
// empty ring from 1 to 4 is named, Compute closes the message window, and the page still shows the
// earlier result.
TEST_F(ColourToValuePage, AMissingRingIsReportedAndNothingElseChanges) {
    struct Case {
        QStringList rings;
        int reported;
    } cases[] = {
        {{"", "", "", ""}, 1},
        {{"Jaune", "", "", "Or"}, 2}, // only the first empty ring is named
        {{"Jaune", "Violet", "", "Or", "Bleu"}, 3},
        {{"Jaune", "Violet", "Rouge", "", "Bleu"}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reported);
        Choose({"Marron", "Noir", "Vert", "Marron", "Rouge"});
        ASSERT_EQ(Compute(), QString());
        const Shown before = WhatThePageShows();
        Choose(c.rings);
        EXPECT_EQ(Compute(),
                  QStringLiteral("Choisissez une couleur pour la bague %1").arg(c.reported));
        EXPECT_FALSE(MessPage->isVisible());
        EXPECT_EQ(WhatThePageShows(), before);
    }
}

TEST_F(ColourToValuePage, ClearEmptiesTheFieldsAndKeepsTheChoices) {
    Choose({"Jaune", "Violet", "Rouge", "Or", "Bleu"});
    ASSERT_EQ(Compute(), QString());
    const Shown computed = WhatThePageShows();

    // Image1 empties the edits and hides the shapes, but leaves the unit labels and the list
    // choices.
    ClickOn(ResiPage1->Image1);
    const Shown cleared = WhatThePageShows();
    EXPECT_EQ(cleared.edits, QStringList(5, QString()));
    EXPECT_EQ(cleared.visible, QList<bool>(5, false));
    EXPECT_EQ(cleared.units, computed.units);
    EXPECT_EQ(ResiPage1->ComboBox3->currentText(), QStringLiteral("Rouge"));

    // The stored numbers remain: computing again without touching the lists gives the same.
    ASSERT_EQ(Compute(), QString());
    EXPECT_EQ(WhatThePageShows(), computed);
}

// CloseCVKey hides the page. Main's CVKey shows the same ResiPage1 object again, so its fields are
// as they were left.
TEST_F(ColourToValuePage, ClosedAndShownAgainItKeepsItsResults) {
    Choose({"Marron", "Noir", "Orange", "Argent"});
    ASSERT_EQ(Compute(), QString());
    const Shown computed = WhatThePageShows();
    ClickOn(ResiPage1->CloseCVKey);
    EXPECT_FALSE(ResiPage1->isVisible());
    ClickOn(Main->CVKey);
    EXPECT_TRUE(ResiPage1->isVisible());
    EXPECT_EQ(WhatThePageShows(), computed);
}

// Each click on a ring caption swaps between the ring name and its role, so two clicks restore the
// original text.
TEST_F(ColourToValuePage, RingCaptionsToggleWithTheirRole) {
    struct Case {
        QLabel* label;
        const char* ring;
        const char* role;
    } cases[] = {
        {ResiPage1->Label6, "Bague 1 :", "Premier chiffre :"},
        {ResiPage1->Label7, "Bague 2 :", "Deuxième chiffre :"},
        {ResiPage1->Label8, "Bague 3 :", "Multiplicateur :"},
        {ResiPage1->Label9, "Bague 4 :", "Tolérance :"},
        {ResiPage1->Label10, "Bague 5 :", "Ppm/C° :"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.label->text(), QString::fromUtf8(c.ring));
        ClickOn(c.label);
        EXPECT_EQ(c.label->text(), QString::fromUtf8(c.role));
        // Sized to the new caption, so the longer text is not cut.
        EXPECT_GE(c.label->width(), c.label->fontMetrics().horizontalAdvance(c.label->text()));
        ClickOn(c.label);
        EXPECT_EQ(c.label->text(), QString::fromUtf8(c.ring));
    }
}

// The middle button shows the drag is not tied to the left button. Moving 20, 40 within the bar
// moves the window by the same amount.
TEST_F(ColourToValuePage, AnyButtonOnTheSideBarDragsThePage) {
    const QPoint start = ResiPage1->pos();
    QTest::mousePress(ResiPage1->bar1, Qt::MiddleButton, {}, QPoint(10, 100));
    QTest::mouseMove(ResiPage1->bar1, QPoint(30, 140));
    QTest::mouseRelease(ResiPage1->bar1, Qt::MiddleButton, {}, QPoint(30, 140));
    Pump();
    EXPECT_EQ(ResiPage1->pos(), start + QPoint(20, 40));
}

} // namespace
