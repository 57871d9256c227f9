#include "consuntivo/windows/Sez1StatusLabels.h"

#include "core/Globals.h"
#include "core/LireEuro.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Recordset.h"
#include "selection/windows/Sez1_SelCorso.h"

#include <QLabel>

void ScriviTotaleSez1(QLabel* etichetta, const QString& testo, bool lire) {
    const kl::Variant valore(testo);
    if (testo.isEmpty() || !kl::IsNumeric(valore)) {
        etichetta->setText(testo);
        return;
    }
    etichetta->setText(kl::Format(kl::Variant(kl::CDbl(valore)),
                                  lire ? QStringLiteral("###,###,###,##0") : QStringLiteral("###,###,##0.00")));
}

void ScriviTotaliSez1(QLabel* lire, QLabel* euro, double totaleEuro) {
    ScriviTotaleSez1(lire, QString::number(kl::roundHalfEven(totaleEuro * kLirePerEuro), 'f', 0), true);
    ScriviTotaleSez1(euro, kl::CStr(kl::Variant(totaleEuro)), false);
}

void MostraStatoSelettoreSez1(const StatoChiusuraSez1& s) {
    QLabel* stato = Sez1_SelCorso::instance().lblRendicontato();
    stato->setText(s.testo);
    QPalette colori = stato->palette();
    colori.setColor(QPalette::WindowText, QColor(s.rosso, s.verde, s.blu));
    stato->setPalette(colori);
}

void ChiudiSez1(kl::Recordset* corso, bool riconosciuto, bool ritirataDallOperatore) {
    SvuotaTabelleLavoroSez1(riconosciuto);
    if (!corso) return;
    if (corso->isOpen() && !corso->noMatch() && !corso->eof())
        MostraStatoSelettoreSez1(riconosciuto
                                     ? StatoCertificazioneChiusura(corso->field("Certificato"))
                                     : StatoRendicontoChiusura(corso->field("Rendicontato"), ritirataDallOperatore));
    corso->close();
}

// serves: ChiudiSez1Consuntivo, ChiudiSez1Riconosciuto, ChiudiSez1ConsuntivoP, ChiudiSez1RiconosciutoP
// serves: ChiudiSezioneConsuntivo, ChiudiSezioneRiconosciuto
void ChiudiSez1PerModo(kl::Recordset* corso, bool ritirataDallOperatore) {
    if (g_ModoSezione == QLatin1String("CONSUNTIVO"))
        ChiudiSez1(corso, false, ritirataDallOperatore);
    else if (g_ModoSezione == QLatin1String("RICONOSCIUTO"))
        ChiudiSez1(corso, true, ritirataDallOperatore);
}
