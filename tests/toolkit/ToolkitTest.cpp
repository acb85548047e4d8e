// The platform layer: error report, guarded handlers, window creation order, showing and
// closing, activation, placement, the picture controls and the window drag.
#include "Application.h"
#include "Controls.h"
#include "Desktop.h"
#include "Form.h"
#include "Jpeg.h"
#include "WindowTest.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace testing_support;

namespace {

// A 6x4 JPEG from the test data directory, used as the picture in most tests below.
const QString kBlue = QStringLiteral(TEST_DATA_DIR "/blue6x4.jpg");

// A full stop is added only when the last character's code is above '.': '.', '!', ')' and '%' are
// at or below it and stay bare, while '/' and 'é' get one, and an empty text stays empty.
TEST(ErrorReport, AppendsAFullStopOnlyAfterCharactersAboveIt) {
    struct Case {
        const char* message;
        const char* shown;
    } cases[] = {
        {"Input stream failure", "Input stream failure."},
        {"'5' n'est pas une valeur entière correcte", "'5' n'est pas une valeur entière correcte."},
        {"Fini.", "Fini."},
        {"Attention !", "Attention !"},  // '!' is below '.'
        {"(a)", "(a)"},                  // ')' is below '.'
        {"100 %", "100 %"},              // '%' is below '.'
        {"chemin/", "chemin/."},         // '/' is just above '.'
        {"Erreur é", "Erreur é."},
        {"", ""},
    };
    // Streaming the message makes a failing case name its own input.
    for (const Case& c : cases)
        EXPECT_EQ(TApplication::ErrorText(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown))
            << c.message;
}

TEST(ErrorReport, GuardReportsOnceWithTheTitleAndGoesOn) {
    ErrorReports().clear();
    ErrorTitles().clear();
    bool after = false;
    // Guard runs the callable and catches what it throws, so control comes back here and reaches
    // the next line.
    Guard([] { throw std::runtime_error("Incorrect decoder mode"); });
    after = true;
    ASSERT_EQ(ErrorReports(), QStringList{QStringLiteral("Incorrect decoder mode.")});
    // The title is the one main gave the application.
    EXPECT_EQ(ErrorTitles(), QStringList{QStringLiteral("Bandix 7")});
    EXPECT_TRUE(after);
}

// A form that records what its creation handler saw.
class ProbeForm;
// Globals, not members, so the handler can compare against the pointer CreateForm fills in while
// the form is being created.
ProbeForm* Probe = nullptr;
int probeCreations = 0;
bool probeSawItself = false;
bool probeThrows = false;

class ProbeForm : public TForm {
public:
    ProbeForm() {
        SetClientSize(120, 80);
        // Handler wraps the method so that a throw from it becomes an error report instead of
        // escaping CreateForm.
        connect(this, &TForm::Create, this, Handler(this, &ProbeForm::FormCreate));
        connect(this, &TForm::Activate, this, [this] { ++activations; });
    }
    void FormCreate() {
        ++probeCreations;
        // True only if CreateForm has written Probe before emitting Create.
        probeSawItself = (Probe == this);
        if (probeThrows) throw std::runtime_error("Failed to load or initialize decoder module");
    }
    int activations = 0;
};

TEST(CreateForm, StoresTheReferenceBeforeTheCreationHandlerAndReportsItsError) {
    ErrorReports().clear();
    probeThrows = true;
    ProbeForm* held = nullptr;
    // This is the first form created, so it becomes the main form that
    // ClosingTheMainFormEndsTheMessageLoop relies on.
    Application->CreateForm(Probe);
    held = Probe;
    // Reset so that later creations of the probe do not throw.
    probeThrows = false;
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(probeCreations, 1);
    EXPECT_TRUE(probeSawItself);
    EXPECT_EQ(ErrorReports(),
              QStringList{QStringLiteral("Failed to load or initialize decoder module.")});
    EXPECT_FALSE(held->isVisible()); // created hidden unless marked visible
}

class PlainForm : public TForm {
public:
    PlainForm() {
        SetClientSize(200, 100);
        connect(this, &TForm::Activate, this, [this] { ++activations; });
    }
    int activations = 0;
};

TEST(Form, ShowModalReturnsWhenTheFormClosesAndCloseHides) {
    PlainForm form;
    form.SetBorderStyle(TForm::bsNone);
    bool wasVisibleInside = false;
    bool wasModal = false;
    // Queued before ShowModal, this callback runs inside the modal loop, and closing the form
    // there ends the loop so that ShowModal returns.
    WhenModal([&] {
        wasVisibleInside = form.isVisible();
        wasModal = form.isModal();
        form.Close();
    });
    form.ShowModal();
    EXPECT_TRUE(wasVisibleInside);
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.isModal());
}

TEST(Form, ModelessShowOfAVisibleFormOnlyRaisesIt) {
    PlainForm form;
    // Applied at the first showing, which the first position check confirms.
    form.SetDesignedPlace(60, 149);
    form.Show();
    Pump();
    EXPECT_EQ(form.pos(), QPoint(60, 149));
    const int activations = form.activations;
    form.move(10, 20);
    form.Show(); // already visible: not placed again, not a new showing
    Pump();
    EXPECT_EQ(form.pos(), QPoint(10, 20));
    EXPECT_TRUE(form.isVisible());
    // No extra Activate means the second Show was not treated as a new showing.
    EXPECT_EQ(form.activations, activations);
    form.Close();
    EXPECT_FALSE(form.isVisible());
}

TEST(Form, CentredAtTheFirstShowingOnly) {
    PlainForm form;
    form.SetBorderStyle(TForm::bsNone);
    // bsNone with the client size set means the expected position depends only on the client size.
    form.SetPosition(TForm::poScreenCenter);
    form.SetClientSize(454, 113);
    form.Show();
    Pump();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // On a 1024x768 screen this is ((1024-454)/2, (768-113)/2) = (285, 327), using integer
    // division.
    EXPECT_EQ(form.pos(), QPoint((screen.width() - 454) / 2, (screen.height() - 113) / 2));
    form.move(5, 7); // where the user dragged it
    form.Close();
    form.Show();
    Pump();
    // Closing and showing again keeps the place the user left: centring is applied at the first
    // showing only.
    EXPECT_EQ(form.pos(), QPoint(5, 7));
    form.Close();
}

TEST(Form, ActivationComesWithEachShowingAndFromOtherFormsOnly) {
    PlainForm a, b;
    a.Show();
    Pump();
    EXPECT_EQ(a.activations, 1);
    // The program as a whole is left and reactivated: the same form again is no new activation.
    QApplication::setActiveWindow(nullptr);
    Pump();
    QApplication::setActiveWindow(&a);
    Pump();
    EXPECT_EQ(a.activations, 1);
    // Activation moving to another form of the program and back counts.
    b.Show();
    Pump();
    EXPECT_EQ(b.activations, 1);
    // Returning from another form of the program counts as a second activation.
    QApplication::setActiveWindow(&a);
    Pump();
    EXPECT_EQ(a.activations, 2);
    a.Close();
    b.Close();
    a.Show(); // a new showing
    Pump();
    EXPECT_EQ(a.activations, 3);
    a.Close();
    Pump();
    // Closing and reshowing counts as a new showing even though no other window was active in
    // between.
    a.Show(); // shown again with no other window in between: still a new showing
    Pump();
    EXPECT_EQ(a.activations, 4);
    a.Close();
}

TEST(Form, ClosingTheMainFormEndsTheMessageLoop) {
    ASSERT_NE(Application->MainForm(), nullptr); // the probe form was created first
    PlainForm page;
    page.Show();
    Application->MainForm()->Show();
    // Queued so that it fires once Run has entered its loop; closing the main form also hides the
    // other visible form and makes Run return 0.
    QTimer::singleShot(0, [] { Application->MainForm()->Close(); });
    EXPECT_EQ(Application->Run(), 0);
    EXPECT_FALSE(page.isVisible());
    EXPECT_FALSE(Application->MainForm()->isVisible());
}

TEST(Picture, DecodesJpegAndRefusesWhatIsNot) {
    const QImage image = LoadJpeg(kBlue);
    ASSERT_EQ(image.size(), QSize(6, 4));
    const QColor c = image.pixelColor(3, 2);
    // JPEG is lossy, so each channel is checked within a tolerance of 6.
    EXPECT_NEAR(c.red(), 0x20, 6);
    EXPECT_NEAR(c.green(), 0x50, 6);
    EXPECT_NEAR(c.blue(), 0xc0, 6);
    // A truncated file, a file that is not JPEG and a missing file must each raise EPictureError
    // from setPicture.
    for (const char* bad : {"/truncated.jpg", "/notjpeg.jpg", "/missing.jpg"}) {
        TImage control;
        EXPECT_THROW(control.setPicture(QStringLiteral(TEST_DATA_DIR) + QString::fromLatin1(bad)),
                     EPictureError)
            << bad;
    }
}

TEST(Picture, CentresItsPictureAndTellsClicksFromPresses) {
    PlainForm form;
    TImage picture(&form);
    picture.setGeometry(0, 0, 10, 8);
    picture.setCenter(true);
    picture.setPicture(kBlue);
    form.Show();
    const QImage shot = picture.grab().toImage();
    // Centred in the 10x8 control, the 6x4 picture covers x 2 to 7 and y 2 to 5, so (5,4) falls on
    // the picture and (0,0) shows the window background.
    EXPECT_NE(shot.pixelColor(5, 4), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(0, 0).rgb(), form.palette().color(QPalette::Window).rgb());

    int clicks = 0;
    QList<Qt::MouseButton> downs;
    QObject::connect(&picture, &TImage::Click, [&] { ++clicks; });
    QObject::connect(&picture, &TImage::MouseDown, [&](Qt::MouseButton b) { downs << b; });
    // Each PressOn presses and releases: all three buttons give MouseDown in order, and only the
    // left one gives Click.
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) PressOn(&picture, b);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, (QList<Qt::MouseButton>{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}));
    form.Close();
}

TEST(Picture, AlignedToTheLeftTakesTheParentsHeight) {
    PlainForm form;
    form.SetClientSize(100, 369);
    TImage bar(&form);
    bar.setAutoSize(true);
    bar.setPicture(kBlue);
    bar.setAlign(TImage::alLeft);
    // alLeft puts the control at the parent's top left, autosize gives it the picture's width of
    // 6, and it takes the parent's full client height of 369.
    EXPECT_EQ(bar.geometry(), QRect(0, 0, 6, 369));
}

TEST(Shape, HiddenAtStartAndFilledInBlueGreenRedOrder) {
    PlainForm form;
    TShape shape(&form);
    shape.setGeometry(10, 10, 9, 40);
    form.Show();
    // The shape starts hidden even though its parent has been shown.
    EXPECT_FALSE(shape.isVisible());
    // The low byte is red, then green, then blue: 0xFA is 250, 0x9C is 156 and 0x1F is 31.
    shape.setBrushColor(0x001F9CFA); // orange: red 250, green 156, blue 31
    shape.show();
    const QImage shot = shape.grab().toImage();
    EXPECT_EQ(shot.pixelColor(4, 20), QColor(250, 156, 31));
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::black)); // the outline
    // (0,0) and (8,39) are the opposite corner pixels of the 9x40 shape, both on its outline.
    EXPECT_EQ(shot.pixelColor(8, 39), QColor(Qt::black));
    form.Close();
}

TEST(PictureButton, ShowsItsNoFocusPictureUntilTheMouseComesAndClicks) {
    PlainForm form;
    TExplorerButton button(&form);
    button.setGeometry(0, 0, 160, 33);
    button.setBitmap(kBlue);
    button.setNoFocusBitmap(QStringLiteral(TEST_DATA_DIR "/red6x4.jpg"));
    form.Show();
    // The red picture is shown because no enter event has reached the button yet.
    EXPECT_GT(button.CurrentPicture().pixelColor(2, 2).red(), 200); // mouse elsewhere: no-focus one
    // Sending the enter and leave events directly avoids needing a real pointer on the offscreen
    // platform.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&button, &enter);
    EXPECT_GT(button.CurrentPicture().pixelColor(2, 2).blue(), 150); // mouse over: its bitmap
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    EXPECT_GT(button.CurrentPicture().pixelColor(2, 2).red(), 200);

    int clicks = 0;
    QObject::connect(&button, &QAbstractButton::clicked, [&] { ++clicks; });
    ClickOn(&button);
    EXPECT_EQ(clicks, 1);
    // Loading a truncated bitmap raises EPictureError, just as TImage's picture does.
    EXPECT_THROW(button.setBitmap(QStringLiteral(TEST_DATA_DIR "/truncated.jpg")), EPictureError);
    form.Close();
}

TEST(Drag, FollowsTheMouseWhenTheWindowManagerCannotMoveTheWindow) {
    PlainForm form;
    form.SetBorderStyle(TForm::bsNone);
    form.SetDesignedPlace(100, 100);
    TImage bar(&form);
    bar.setGeometry(0, 0, 25, 100);
    // DragWindow is started on any button's MouseDown, which is why the right-button press below
    // drags.
    QObject::connect(&bar, &TImage::MouseDown, [&](Qt::MouseButton) { DragWindow(&bar); });
    form.Show();
    Pump();
    const QPoint start = form.pos();
    // A right-button press drags just as a left one does.
    QTest::mousePress(&bar, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseMove(&bar, QPoint(35, 25));
    QTest::mouseRelease(&bar, Qt::RightButton, {}, QPoint(35, 25));
    Pump();
    // The press at (5,5) and the move to (35,25) differ by (30,20), and the window must follow by
    // the same offset.
    EXPECT_EQ(form.pos(), start + QPoint(30, 20));
    form.Close();
}

} // namespace

namespace {

TEST(Application, QtsOwnDialogsSpeakFrenchToo) {
    // The file dialog of the options window and the error report's button come from Qt.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"),
              QStringLiteral("&Nom de fichier :"));
}

} // namespace
