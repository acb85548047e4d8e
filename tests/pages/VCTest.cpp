// The value-to-colour page, driven through its real controls offscreen: values typed key by key
// (through the key filter) or picked from the list, the compute, clear and close pictures, the
// messages of the message window and the default error report.
#include "VC.h"
#include "Controls.h"
#include "Info.h"
#include "WindowTest.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace testing_support;

namespace {

// Created first, so that it is the main window and the page's own close only hides the page.
TForm* MainStandIn = nullptr;

// Display colours, 0x00BBGGRR.
constexpr quint32 kYellow = 0x0000FFFF, kViolet = 0x00800080, kRed = 0x000000FF, kGold = 0x00A9FEED,
                  kBrown = 0x00000080, kBlack = 0x00000000, kSilver = 0x00C0C0C0,
                  kNoColour = 0x00FFFFFF;

class ValueToColourPage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (ResiPage2) return;
        Application->CreateForm(MainStandIn);
        Application->CreateForm(ResiPage2);
        Application->CreateForm(MessPage);
    }

    void SetUp() override {
        ErrorReports().clear();
        ErrorTitles().clear();
        page = ResiPage2;
        page->Clear2KeyClick();
        page->ComboBox1->setEditText(QString());
        page->ComboBox2->setCurrentIndex(-1);
        page->ComboBox3->setCurrentIndex(-1);
    }

    // Types a value into the value list key by key, as a user would.
    void TypeValue(const QString& text) {
        page->ComboBox1->setEditText(QString());
        QTest::keyClicks(page->ComboBox1, text);
    }

    void Choose(const QString& tolerance, const QString& coefficient = QString()) {
        page->ComboBox2->setCurrentIndex(page->ComboBox2->findText(tolerance));
        page->ComboBox3->setCurrentIndex(
            coefficient.isNull() ? -1 : page->ComboBox3->findText(coefficient));
    }

    // Clicks the compute picture and answers the message window if it comes; returns what it
    // showed (at most one message per click).
    QStringList Compute() {
        QStringList shown;
        WhenModal([&] {
            if (!MessPage->isVisible()) return;
            shown << MessPage->MessPhrase->text();
            ClickOn(MessPage->Image1);
        });
        ClickOn(page->Image3);
        Pump(); // the answer runs now if no message came, so it cannot leak into a later click
        return shown;
    }

    std::array<QString, 5> Fields() const {
        return {page->Edit1->text(), page->Edit2->text(), page->Edit3->text(), page->Edit4->text(),
                page->Edit5->text()};
    }
    std::array<TShape*, 5> Shapes() const {
        return {page->Shape1, page->Shape2, page->Shape3, page->Shape4, page->Shape5};
    }
    // Visible within the page, whether or not the page itself is shown.
    std::array<bool, 5> Shown() const {
        std::array<bool, 5> r{};
        for (int i = 0; i < 5; ++i)
            r[i] = !Shapes()[i]->isHidden();
        return r;
    }
    std::array<quint32, 5> Painted() const {
        std::array<quint32, 5> r{};
        for (int i = 0; i < 5; ++i)
            r[i] = Shapes()[i]->brushColor();
        return r;
    }

    TResiPage2* page = nullptr;
};

using Names = std::array<QString, 5>;
using Flags = std::array<bool, 5>;
using Colours = std::array<quint32, 5>;

TEST_F(ValueToColourPage, StartsEmptyWithItsListsAndTabOrder) {
    TResiPage2 fresh; // as created at start-up, before anything was typed or chosen
    EXPECT_EQ(fresh.windowTitle(), QStringLiteral("[VC]  Conversion Valeur => Couleur"));
    EXPECT_EQ(fresh.size(), QSize(600, 347));
    EXPECT_TRUE(fresh.ComboBox1->currentText().isEmpty());
    EXPECT_EQ(fresh.ComboBox2->currentIndex(), -1);
    EXPECT_EQ(fresh.ComboBox3->currentIndex(), -1);
    for (QLineEdit* e : {fresh.Edit1, fresh.Edit2, fresh.Edit3, fresh.Edit4, fresh.Edit5}) {
        EXPECT_TRUE(e->text().isEmpty());
        EXPECT_TRUE(e->isReadOnly());
        EXPECT_EQ(e->focusPolicy(), Qt::NoFocus);
    }
    for (TShape* s : {fresh.Shape1, fresh.Shape2, fresh.Shape3, fresh.Shape4, fresh.Shape5})
        EXPECT_TRUE(s->isHidden());

    QStringList values;
    for (int i = 0; i < fresh.ComboBox1->count(); ++i)
        values << fresh.ComboBox1->itemText(i);
    EXPECT_EQ(values, QStringLiteral("10 11 12 13 15 16 18 20 22 24 27 30 33 36 39 43 47 51 56 "
                                     "62 68 75 82 91")
                          .split(u' '));
    EXPECT_EQ(fresh.ComboBox1->insertPolicy(), QComboBox::NoInsert);
}

// Tab goes from the value list to the tolerance list to the coefficient list and round again;
// the key filter lets it through, and nothing else on the page takes the focus.
TEST_F(ValueToColourPage, TabGoesThroughTheThreeListsOnly) {
    page->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page));
    page->ComboBox1->setFocus();
    Pump();
    ASSERT_EQ(QApplication::focusWidget(), page->ComboBox1);
    QTest::keyClick(page->ComboBox1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), page->ComboBox2);
    QTest::keyClick(page->ComboBox2, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), page->ComboBox3);
    QTest::keyClick(page->ComboBox3, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), page->ComboBox1);
    page->Close();
}

// With the focus in it, typing a prefix of a list item keeps what was typed: the list only
// suggests, it does not complete ("5" stays "5", not "51").
TEST_F(ValueToColourPage, TypingInTheFocusedListIsNotCompleted) {
    page->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page));
    page->ComboBox1->setFocus();
    TypeValue(QStringLiteral("5"));
    EXPECT_EQ(page->ComboBox1->currentText(), QStringLiteral("5"));
    EXPECT_FALSE(page->ComboBox1->lineEdit()->hasSelectedText());
    page->Close();
}

// Every item of the two pick-only lists reaches its ring: the texts match Module's tables
// exactly ("+/- 0.10 %" with two decimals, "+/- 0.5 %" with one).
TEST_F(ValueToColourPage, EveryToleranceAndCoefficientItemGivesItsRing) {
    const QStringList toleranceRings{"MARRON", "ROUGE", "VERT", "BLEU",
                                     "VIOLET", "GRIS",  "OR",   "ARGENT"};
    const QStringList coefficientRings{"MARRON", "ROUGE",  "ORANGE", "JAUNE",
                                       "BLEU",   "VIOLET", "BLANC"};
    ASSERT_EQ(page->ComboBox2->count(), 8);
    ASSERT_EQ(page->ComboBox3->count(), 8);
    EXPECT_TRUE(page->ComboBox3->itemText(0).isEmpty());
    TypeValue(QStringLiteral("47"));
    for (int i = 0; i < 8; ++i) {
        page->ComboBox2->setCurrentIndex(i);
        page->ComboBox3->setCurrentIndex(i < 7 ? i + 1 : 0);
        EXPECT_TRUE(Compute().isEmpty());
        EXPECT_EQ(page->Edit4->text(), toleranceRings[i])
            << page->ComboBox2->currentText().toStdString();
        if (i < 7) {
            EXPECT_EQ(page->Edit5->text(), coefficientRings[i])
                << page->ComboBox3->currentText().toStdString();
        }
    }
    EXPECT_TRUE(ErrorReports().isEmpty());
}

struct ComputeCase {
    const char* name;
    const char* value;
    const char* tolerance;
    const char* coefficient; // nullptr: nothing chosen
    Names fields;
    Flags shown;
    Colours fills;
};

TEST_F(ValueToColourPage, ComputesTheRingsOfATypedValue) {
    const std::vector<ComputeCase> cases = {
        {"no coefficient",
         "4700",
         "+/- 5 %",
         nullptr,
         {"JAUNE", "VIOLET", "ROUGE", "OR", ""},
         {true, true, true, true, false},
         {kYellow, kViolet, kRed, kGold, kNoColour}},
        {"with a coefficient",
         "4700",
         "+/- 5 %",
         "50",
         {"JAUNE", "VIOLET", "ROUGE", "OR", "ROUGE"},
         {true, true, true, true, true},
         {kYellow, kViolet, kRed, kGold, kRed}},
        {"digits after the second only count",
         "4712",
         "+/- 5 %",
         nullptr,
         {"JAUNE", "VIOLET", "ROUGE", "OR", ""},
         {true, true, true, true, false},
         {kYellow, kViolet, kRed, kGold, kNoColour}},
        {"eleven characters",
         "47000000000",
         "+/- 1 %",
         nullptr,
         {"JAUNE", "VIOLET", "BLANC", "MARRON", ""},
         {true, true, true, true, false},
         {kYellow, kViolet, kNoColour, kBrown, kNoColour}},
        {"twelve characters: no multiplier ring",
         "470000000000",
         "+/- 1 %",
         nullptr,
         {"JAUNE", "VIOLET", "", "MARRON", ""},
         {true, true, true, true, false},
         {kYellow, kViolet, kNoColour, kBrown, kNoColour}},
        {"the empty coefficient item is no fifth ring",
         "4700",
         "+/- 5 %",
         "",
         {"JAUNE", "VIOLET", "ROUGE", "OR", ""},
         {true, true, true, true, false},
         {kYellow, kViolet, kRed, kGold, kNoColour}},
    };
    for (const ComputeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TypeValue(QString::fromLatin1(c.value));
        ASSERT_EQ(page->ComboBox1->currentText(), QString::fromLatin1(c.value));
        Choose(QString::fromUtf8(c.tolerance),
               c.coefficient ? QString::fromLatin1(c.coefficient) : QString());
        EXPECT_TRUE(Compute().isEmpty());
        EXPECT_EQ(Fields(), c.fields);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(Painted(), c.fills);
    }
    EXPECT_TRUE(ErrorReports().isEmpty());
}

TEST_F(ValueToColourPage, AValuePickedFromTheList) {
    page->ComboBox1->setCurrentIndex(page->ComboBox1->findText(QStringLiteral("10")));
    Choose(QStringLiteral("+/- 10 %"));
    EXPECT_TRUE(Compute().isEmpty());
    EXPECT_EQ(Fields(), (Names{"MARRON", "NOIR", "NOIR", "ARGENT", ""}));
    EXPECT_EQ(Painted(), (Colours{kBrown, kBlack, kBlack, kSilver, kNoColour}));
}

TEST_F(ValueToColourPage, ChoosingNoCoefficientAfterwardsHidesTheFifthRing) {
    TypeValue(QStringLiteral("4700"));
    Choose(QStringLiteral("+/- 5 %"), QStringLiteral("50"));
    Compute();
    ASSERT_FALSE(page->Shape5->isHidden());
    page->ComboBox3->setCurrentIndex(0); // the empty item
    Compute();
    EXPECT_TRUE(page->Shape5->isHidden());
    EXPECT_TRUE(page->Edit5->text().isEmpty());
    EXPECT_EQ(page->Shape5->brushColor(), kNoColour); // painted from its empty field all the same
}

// A missing input is reported and changes nothing; the value is tested before the tolerance.
TEST_F(ValueToColourPage, MissingInputIsReportedAndChangesNothing) {
    TypeValue(QStringLiteral("4700"));
    Choose(QStringLiteral("+/- 5 %"), QStringLiteral("50"));
    Compute();
    const Names fields = Fields();
    const Flags shown = Shown();
    const Colours fills = Painted();

    page->ComboBox1->setEditText(QString());
    page->ComboBox2->setCurrentIndex(-1);
    EXPECT_EQ(Compute(), QStringList{QStringLiteral("Entrer une valeur de resistance !")});
    Choose(QStringLiteral("+/- 5 %"));
    EXPECT_EQ(Compute(), QStringList{QStringLiteral("Entrer une valeur de resistance !")});
    EXPECT_EQ(Fields(), fields);

    TypeValue(QStringLiteral("1"));
    page->ComboBox2->setCurrentIndex(-1);
    EXPECT_EQ(Compute(), QStringList{QStringLiteral("Choisissez une valeur de tolérance !")});

    EXPECT_EQ(Fields(), fields);
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(Painted(), fills);
    EXPECT_TRUE(ErrorReports().isEmpty());
}

TEST_F(ValueToColourPage, ALeadingZeroIsReportedAndTheOtherRingsFollow) {
    TypeValue(QStringLiteral("047"));
    Choose(QStringLiteral("+/- 2 %"));
    EXPECT_EQ(Compute(),
              QStringList{QStringLiteral("Le premier chiffre de la valeur de R ne peut être 0 !")});
    EXPECT_EQ(Fields(), (Names{"", "JAUNE", "MARRON", "ROUGE", ""}));
    EXPECT_EQ(Shown(), (Flags{true, true, true, true, false}));
    EXPECT_EQ(Painted(), (Colours{kNoColour, kYellow, kBrown, kRed, kNoColour}));
    EXPECT_TRUE(ErrorReports().isEmpty());
}

// The conversion error ends the compute where it happens: the shapes shown so far stay shown,
// the fields written so far keep their names, nothing is repainted.
TEST_F(ValueToColourPage, AConversionErrorLeavesThePageAsFarAsItGot) {
    struct Case {
        const char* name;
        bool paste; // through the field's context menu, which the key filter does not see
        const char* value;
        QString report;
        Names fields;
        Flags shown;
    };
    const std::vector<Case> cases = {
        {"one digit",
         false,
         "5",
         QStringLiteral("'' n'est pas une valeur entière correcte."),
         {"VERT", "", "", "", ""},
         {true, true, false, false, false}},
        {"a pasted decimal value",
         true,
         "4.7",
         QStringLiteral("'.' n'est pas une valeur entière correcte."),
         {"JAUNE", "", "", "", ""},
         {true, true, false, false, false}},
        {"a pasted leading blank",
         true,
         " 47",
         QStringLiteral("' ' n'est pas une valeur entière correcte."),
         {"", "", "", "", ""},
         {true, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A previous result, then cleared: fills stay, shapes and fields go.
        TypeValue(QStringLiteral("4700"));
        Choose(QStringLiteral("+/- 5 %"), QStringLiteral("50"));
        Compute();
        ClickOn(page->Clear2Key);
        const Colours fills = Painted();

        if (c.paste) {
            page->ComboBox1->setEditText(QString());
            QGuiApplication::clipboard()->setText(QString::fromLatin1(c.value));
            page->ComboBox1->lineEdit()->paste();
        } else {
            TypeValue(QString::fromLatin1(c.value));
        }
        ASSERT_EQ(page->ComboBox1->currentText(), QString::fromLatin1(c.value));
        ErrorReports().clear();
        ErrorTitles().clear();
        EXPECT_TRUE(Compute().isEmpty());
        EXPECT_EQ(ErrorReports(), QStringList{c.report});
        EXPECT_EQ(ErrorTitles(), QStringList{QStringLiteral("Bandix 7")});
        EXPECT_EQ(Fields(), c.fields);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(Painted(), fills);
    }
}

TEST_F(ValueToColourPage, ZeroAloneShowsTheMessageThenFails) {
    TypeValue(QStringLiteral("0"));
    Choose(QStringLiteral("+/- 5 %"));
    EXPECT_EQ(Compute(),
              QStringList{QStringLiteral("Le premier chiffre de la valeur de R ne peut être 0 !")});
    EXPECT_EQ(ErrorReports(),
              QStringList{QStringLiteral("'' n'est pas une valeur entière correcte.")});
}

TEST_F(ValueToColourPage, ClearKeepsTheInputsAndComputingAgainRestoresTheResult) {
    TypeValue(QStringLiteral("4700"));
    Choose(QStringLiteral("+/- 5 %"), QStringLiteral("50"));
    Compute();
    const Names fields = Fields();
    const Colours fills = Painted();

    ClickOn(page->Clear2Key);
    EXPECT_EQ(Fields(), Names{});
    EXPECT_EQ(Shown(), Flags{});
    EXPECT_EQ(page->ComboBox1->currentText(), QStringLiteral("4700"));
    EXPECT_EQ(page->ComboBox2->currentText(), QStringLiteral("+/- 5 %"));
    EXPECT_EQ(page->ComboBox3->currentText(), QStringLiteral("50"));

    Compute();
    EXPECT_EQ(Fields(), fields);
    EXPECT_EQ(Shown(), (Flags{true, true, true, true, true}));
    EXPECT_EQ(Painted(), fills);
}

TEST_F(ValueToColourPage, CloseHidesThePageAndItsResultStays) {
    page->Show();
    Pump();
    TypeValue(QStringLiteral("4700"));
    Choose(QStringLiteral("+/- 5 %"));
    Compute();
    const Names fields = Fields();
    ClickOn(page->Close2Key);
    EXPECT_FALSE(page->isVisible());
    EXPECT_TRUE(MainStandIn->isHidden()); // only the page went: the program did not end
    page->Show();
    Pump();
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(Fields(), fields);
    EXPECT_TRUE(page->Shape1->isVisible());
    EXPECT_EQ(page->ComboBox1->currentText(), QStringLiteral("4700"));
    page->Close();
}

// The key filter of the value field: digits and backspace only; shortcuts that would copy,
// paste, cut or undo do nothing; keys that type no character still edit.
TEST_F(ValueToColourPage, KeyFilterLetsOnlyDigitsAndBackspaceType) {
    using Keys = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;
    const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier;
    struct Case {
        const char* name;
        bool selectAll;
        Keys keys;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"digit", false, {{Qt::Key_5, none}}, "475"},
        {"keypad digit", false, {{Qt::Key_0, Qt::KeypadModifier}}, "470"},
        {"backspace", false, {{Qt::Key_Backspace, none}}, "4"},
        {"letter", false, {{Qt::Key_A, none}}, "47"},
        {"capital letter", false, {{Qt::Key_K, Qt::ShiftModifier}}, "47"},
        {"blank", false, {{Qt::Key_Space, none}}, "47"},
        {"point", false, {{Qt::Key_Period, none}}, "47"},
        {"comma", false, {{Qt::Key_Comma, none}}, "47"},
        {"minus", false, {{Qt::Key_Minus, none}}, "47"},
        {"enter", false, {{Qt::Key_Return, none}}, "47"},
        {"keypad enter", false, {{Qt::Key_Enter, Qt::KeypadModifier}}, "47"},
        {"escape", false, {{Qt::Key_Escape, none}}, "47"},
        {"paste", false, {{Qt::Key_V, ctrl}}, "47"},
        {"cut", true, {{Qt::Key_X, ctrl}}, "47"},
        {"copy then paste over",
         true,
         {{Qt::Key_C, ctrl}, {Qt::Key_End, none}, {Qt::Key_V, ctrl}},
         "47"},
        {"undo", false, {{Qt::Key_1, none}, {Qt::Key_Z, ctrl}}, "471"},
        {"home then delete", false, {{Qt::Key_Home, none}, {Qt::Key_Delete, none}}, "7"},
        {"left then backspace", false, {{Qt::Key_Left, none}, {Qt::Key_Backspace, none}}, "7"},
        {"home, end, digit",
         false,
         {{Qt::Key_Home, none}, {Qt::Key_End, none}, {Qt::Key_9, none}},
         "479"},
        {"typing over a selection", true, {{Qt::Key_8, none}}, "8"},
    };
    QLineEdit* field = page->ComboBox1->lineEdit();
    // Typing goes to the combo box, which holds the focus; the edit field may get keys directly.
    for (QWidget* target : {static_cast<QWidget*>(page->ComboBox1), static_cast<QWidget*>(field)})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(target->metaObject()->className());
            TypeValue(QStringLiteral("47"));
            ASSERT_EQ(field->text(), QStringLiteral("47"));
            QGuiApplication::clipboard()->setText(QStringLiteral("99"));
            if (c.selectAll) field->selectAll();
            for (const auto& [key, modifiers] : c.keys)
                QTest::keyClick(target, key, modifiers);
            EXPECT_EQ(field->text(), QString::fromLatin1(c.expected));
            EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("99"));
            EXPECT_EQ(page->ComboBox1->count(), 24); // Enter never adds the text to the list
        }
}

} // namespace
