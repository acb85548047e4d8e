#include "Option.h"

#include "Barre.h"
#include "Controls.h"
#include "Desktop.h"
#include "Module.h"
#include "Player.h"
#include "ui_Option.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

TOptPage* OptPage = nullptr;

namespace {
constexpr int kPlaying = 4;
constexpr int kNoInput = 0;
} // namespace

TOptPage::TOptPage() : ui(new Ui::TOptPage) {
    ui->setupUi(this);
    Image1 = ui->Image1;
    CheckBox1 = ui->CheckBox1;
    Chem = ui->Chem;
    Button1 = ui->Button1;
    ExplorerButton1 = ui->ExplorerButton1;
    ExplorerButton2 = ui->ExplorerButton2;

    // The dialog lives as long as the window, so the file last confirmed in it is offered again
    // at its next opening.
    OpenDialog1 = new QFileDialog(this, QStringLiteral("Musique d'ambience"));
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog1->setNameFilters({QStringLiteral("Musique MP3 (*.MP3 *.mp3)"),
                                 QStringLiteral("Musique Midi (*.MID *.mid)"),
                                 QStringLiteral("Musique Wave (*.WAV *.wav)")});
    OpenDialog1->setDefaultSuffix(QStringLiteral("MP3"));

    SetBorderStyle(bsNone);
    SetStayOnTop(true);
    SetPosition(poScreenCenter);
    SetClientSize(426, 227);
    SetVisibleAtCreation(false);

    connect(this, &TForm::Activate, this, Handler(this, &TOptPage::FormActivate));
    // toggled, not clicked: the box also changes state when FormActivate ticks or unticks it.
    connect(CheckBox1, &QCheckBox::toggled, this, Handler(this, &TOptPage::CheckBox1Click));
    connect(Button1, &QPushButton::clicked, this, Handler(this, &TOptPage::Button1Click));
    connect(ExplorerButton1, &QAbstractButton::clicked, this,
            Handler(this, &TOptPage::BackOptKeyClick));
    connect(ExplorerButton2, &QAbstractButton::clicked, this,
            Handler(this, &TOptPage::AnnulOptKeyClick));
    connect(Image1, &TImage::MouseDown, this, Handler(this, &TOptPage::Image1MouseDown));
}

TOptPage::~TOptPage() {
    delete ui;
}

void TOptPage::FormActivate() {
    // The path is shown as stored: its letter case is part of the file's name.
    Chem->setText(ReadPreference(QStringLiteral("PathZik")));
    if (QLocale().toUpper(ReadPreference(QStringLiteral("Zik"))) == QLatin1String("OUI")) {
        Button1->setEnabled(true);
        Chem->setEnabled(true);
        CheckBox1->setChecked(true);
    } else {
        Button1->setEnabled(false);
        Chem->setEnabled(false);
        CheckBox1->setChecked(false);
    }
}

void TOptPage::CheckBox1Click() {
    Button1->setEnabled(CheckBox1->isChecked());
    Chem->setEnabled(CheckBox1->isChecked());
}

void TOptPage::Button1Click() {
    // A cancelled dialog leaves the field as it was.
    if (OpenDialog1->exec() != QDialog::Accepted) return;
    const QStringList files = OpenDialog1->selectedFiles();
    if (!files.isEmpty()) Chem->setText(files.first());
}

void TOptPage::StartSequence(TElPlayer* player, const QString& path) {
    player->SetInputName(path);
    player->Open();
    player->InitStream();
    player->Play();
}

void TOptPage::StopSequence(TElPlayer* player) {
    player->Stop();
    player->Close();
}

void TOptPage::BackOptKeyClick() {
    const QString path = Chem->text();
    const bool musicOn = CheckBox1->isChecked();
    WritePreference(QStringLiteral("Pathzik"), path);
    WritePreference(QStringLiteral("Zik"), musicOn ? QStringLiteral("Oui") : QStringLiteral("Non"));

    TElPlayer* player = Main->PlayerMan->Players(0);
    if (musicOn) {
        // Exact comparison: on this system a path that differs only in case is another file.
        if (player->InputName() != path) {
            if (player->GetPlayerMode() == kPlaying) StopSequence(player);
            StartSequence(player, path);
        } else if (player->GetPlayerMode() == kNoInput) {
            StartSequence(player, path);
        }
    } else if (player->GetPlayerMode() == kPlaying) {
        StopSequence(player);
    }
    Close();
}

void TOptPage::AnnulOptKeyClick() {
    Close();
}

void TOptPage::Image1MouseDown(Qt::MouseButton) {
    DragWindow(Image1);
}
