#include "startup/windows/SplashScreen.h"

#include "ui_SplashScreen.h"

#include "core/ProgramVersion.h"
#include "core/windows/Immagini.h"
#include "platform/base/Clock.h"
#include "platform/base/DoEvents.h"
#include "platform/ui/RunMode.h"

#include <QApplication>

namespace {

constexpr qint64 kPassoAnimazioneMs = 250;
constexpr int kNumeroImmagini = 10;

qint64 g_passoAnimazioneMs = kPassoAnimazioneMs;

}  // namespace

SplashScreen::SplashScreen() : ui(std::make_unique<Ui::SplashScreen>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    // Its pictures are for the user to see: played once it is on the screen.
    setActivatedOnScreen(true);
}

SplashScreen::~SplashScreen() = default;

void SplashScreen::setPictureTimeForTests(qint64 ms) { g_passoAnimazioneMs = ms; }

void SplashScreen::onLoad() {
    const Immagini& immagini = Immagini::instance();
    imageListBanconote_.clear();
    for (int i = 1; i <= kNumeroImmagini; ++i)
        imageListBanconote_.append(immagini.immagine(QStringLiteral("Banconota") + QString::number(i)));
    ui->Picture_Banconota->setPixmap(imageListBanconote_.front());
    const VersioneProgramma v = versioneProgramma();
    // The design caption ("Versione") followed by the version.
    QString testo = ui->lblVersione->text() + QStringLiteral(" %1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision);
    if (!g_ModoEsecuzione.isEmpty()) testo += QStringLiteral(" mod. ") + g_ModoEsecuzione;
    ui->lblVersione->setText(testo);
    ultimoCambio_ = kl::clock().monotonicMs();
}

void SplashScreen::onActivate() { animazione(); }

void SplashScreen::animazione() {
    int contatore = 0;
    for (;;) {
        kl::DoEvents();
        if (kl::clock().monotonicMs() - ultimoCambio_ < g_passoAnimazioneMs) {
            kl::clock().sleep(10);
            continue;
        }
        ++contatore;
        if (contatore > kNumeroImmagini) return;
        ui->Picture_Banconota->setPixmap(imageListBanconote_[contatore - 1]);
        immagineMostrata_ = contatore;
        ultimoCambio_ = kl::clock().monotonicMs();
    }
}

void SplashScreen::onUnload(bool& cancel) {
    (void)cancel;
    QApplication::restoreOverrideCursor();
}

#include "moc_SplashScreen.cpp"
