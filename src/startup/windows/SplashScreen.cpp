#include "startup/windows/SplashScreen.h"

#include "core/ProgramVersion.h"
#include "platform/base/Clock.h"
#include "platform/ui/RunMode.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr qint64 kPassoAnimazioneMs = 250;
constexpr int kNumeroImmagini = 10;

// Our own drawing: a banknote turning on itself, one frame per tenth of a turn.
QPixmap disegnaBanconota(int fotogramma) {
    QPixmap p(120, 80);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.translate(60, 40);
    g.rotate(fotogramma * 36.0);
    const qreal largo = 90 * std::abs(std::cos(fotogramma * 0.314)) + 10;
    g.setBrush(QColor(70, 140, 90));
    g.setPen(QPen(QColor(20, 70, 40), 2));
    g.drawRoundedRect(QRectF(-largo / 2, -22, largo, 44), 6, 6);
    g.setBrush(QColor(200, 230, 200));
    g.drawEllipse(QPointF(0, 0), 12, 12);
    return p;
}

}  // namespace

SplashScreen::SplashScreen() {
    setObjectName(QStringLiteral("SplashScreen"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    auto* layout = new QVBoxLayout(this);
    const auto etichetta = [&](const QString& nome, const QString& testo) {
        auto* l = new QLabel(testo, this);
        l->setObjectName(nome);
        l->setAlignment(Qt::AlignCenter);
        layout->addWidget(l);
        return l;
    };
    etichetta(QStringLiteral("lblTitolo1"), QStringLiteral("Dichiarazione di Spesa"));
    etichetta(QStringLiteral("lblTitolo2"), QStringLiteral("e Rendiconto"));
    etichetta(QStringLiteral("lblRegione"), QStringLiteral("Valdorna"));
    etichetta(QStringLiteral("lblDitta"), QStringLiteral("VMT"));
    pictureBanconota_ = etichetta(QStringLiteral("Picture_Banconota"), QString());
    lblVersione_ = etichetta(QStringLiteral("lblVersione"), QStringLiteral("Versione"));
    etichetta(QStringLiteral("lblCaricamento"), QStringLiteral("Caricamento in corso..."));
    for (int i = 0; i < kNumeroImmagini; ++i) imageListBanconote_.append(disegnaBanconota(i));
    pictureBanconota_->setPixmap(imageListBanconote_.front());
}

void SplashScreen::onLoad() {
    const VersioneProgramma v = versioneProgramma();
    QString testo = QStringLiteral("Versione %1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision);
    if (!g_ModoEsecuzione.isEmpty()) testo += QStringLiteral(" mod. ") + g_ModoEsecuzione;
    lblVersione_->setText(testo);
    ultimoCambio_ = kl::clock().monotonicMs();
}

void SplashScreen::onActivate() { animazione(); }

void SplashScreen::animazione() {
    int contatore = 0;
    for (;;) {
        QApplication::processEvents();
        if (kl::clock().monotonicMs() - ultimoCambio_ < kPassoAnimazioneMs) {
            kl::clock().sleep(10);
            continue;
        }
        ++contatore;
        if (contatore > kNumeroImmagini) return;
        pictureBanconota_->setPixmap(imageListBanconote_[contatore - 1]);
        immagineMostrata_ = contatore;
        ultimoCambio_ = kl::clock().monotonicMs();
    }
}

void SplashScreen::onUnload(bool& cancel) {
    (void)cancel;
    QApplication::restoreOverrideCursor();
}
