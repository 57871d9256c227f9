#include "rendiconto/review/ChangedSharesList.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/Printer.h"
#include "r1print/control/DirectPrintPage.h"

#include <QScopeGuard>

#include <array>

namespace {

constexpr double kTwipsPerCm = 567;

// A layout position in centimetres as drawn.
double x(double cm) { return cm * kTwipsPerCm + kScostamentoStampaX; }
double y(double cm) { return cm * kTwipsPerCm + kScostamentoStampaY; }

// The changed quote shares of a dossier: a Null recognised amount compares
// to nothing, so it is never one.
const QString kVariate = QStringLiteral("RiconosciutoQuotaParte <> QuotaParteEuro AND NumPratica = [pNumPratica]");
const QString kPagate = QStringLiteral(" AND DataQuietanza IS NOT NULL");

kl::Parameters pratica(const QString& NumPratica) { return {{QStringLiteral("pNumPratica"), kl::Variant(NumPratica)}}; }

std::unique_ptr<kl::Recordset> leggi(const QString& sql, const kl::Parameters& valori) {
    return databaseAperto(g_cnVX7310).openRecordset(sql, kl::RecordsetType::Snapshot, 0, valori);
}

// A value in its plain form; Null as an empty text.
QString testo(const kl::Variant& valore) { return valore.isNull() ? QString() : kl::CStr(valore); }

QString sep() { return QStringLiteral(" - "); }

void stampaIntestazione() {
    kl::Printer& p = kl::printer();
    const QString versione = QStringLiteral("(") + g_Versione + QStringLiteral(")");
    p.setCurrentX(p.scaleWidth() - p.textWidth(versione));
    p.setCurrentY(y(1));
    p.print(versione);

    p.setFontSize(12);
    p.setFontBold(true);
    p.setCurrentX(x(7.5));
    p.setCurrentY(y(5.4));
    p.print(QStringLiteral("ELENCO QUOTE PARTE CON IMPORTO RICONOSCIUTO MODIFICATO: "));
    p.print();

    p.setFontSize(9);
    p.setCurrentX(x(0.7));
    p.print(QStringLiteral("Operatore: ") + g_GrupOpe + sep() + QString::number(g_Operatore) + sep() +
            g_DenominazioneOperatore);
    p.setCurrentX(x(0.7));
    p.print(QStringLiteral("Determina n.: ") + g_NumDetermina + QStringLiteral(" del: ") + g_DataDetermina +
            QStringLiteral(" Num.Pratica: ") + g_NumPratica);
    p.print();
    p.print();
}

// The activity's line: its label, then at the next print zone its numbers
// and title.
void stampaCorso(const kl::Recordset& attivita) {
    kl::Printer& p = kl::printer();
    p.setFontBold(true);
    p.setCurrentX(x(0.7));
    p.printInLine(QStringLiteral("Corso:     "));
    p.toNextPrintZone();
    p.setFontBold(false);
    QString corso = g_GrupOpe + sep() + QString::number(g_Operatore);
    for (const char* campo : {"IdAttivita", "ProgrAttivita", "AnnoInizio", "ProgrAccorp", "AnnGest", "DenCorso"})
        corso += sep() + testo(attivita.field(QString::fromLatin1(campo)));
    p.print(corso);
    p.print();
}

// One line per changed share of the activity, paid or not.
void stampaQuoteParte(qint32 idAttivita) {
    kl::Printer& p = kl::printer();
    p.setFontBold(true);
    p.print(
        QStringLiteral("Tipo        NumFattura      Descrizione   Data          Riferimento    CodFisc     "
                       "DataQuiet.   VoceSpesa    QuotaParte    Riconosciuto"));
    p.setFontBold(false);
    p.print();

    kl::Parameters valori = pratica(g_NumPratica);
    valori.append({QStringLiteral("pIdAttivita"), kl::Variant(static_cast<int>(idAttivita))});
    const auto rs = leggi(QStringLiteral("PARAMETERS [pNumPratica] Text(255), [pIdAttivita] Long; "
                                         "SELECT * FROM QryRiepilogo WHERE ") +
                              kVariate +
                              QStringLiteral(" AND IdAttivita = [pIdAttivita] ORDER BY CodVoceSpesa, "
                                             "CodSottoVoceSpesa"),
                          valori);
    constexpr std::array<double, 10> colonne{0.8, 3.4, 6.0, 8.6, 11.2, 13.8, 16.4, 19.0, 21.6, 24.2};
    for (; !rs->eof(); rs->moveNext()) {
        const auto campo = [&rs](const char* nome) { return rs->field(QString::fromLatin1(nome)); };
        const std::array<kl::Variant, 10> valoriRiga{
            campo("Descr"),
            campo("NumFattura"),
            campo("QryTipoGiustificativi.Descrizione"),
            campo("Data"),
            campo("Riferimento"),
            campo("Riferimento_CodFisc"),
            campo("DataQuietanza"),
            kl::Variant(testo(campo("CodVoceSpesa")) + QLatin1Char('-') + testo(campo("CodSottoVoceSpesa"))),
            campo("QuotaParteEuro"),
            campo("RiconosciutoQuotaParte"),
        };
        for (size_t i = 0; i < colonne.size(); ++i) {
            p.setCurrentX(x(colonne[i]));
            const QString cella = AllineaTestoSinistra(valoriRiga[i], 10, 12);
            if (i + 1 < colonne.size())
                p.printInLine(cella);
            else
                p.print(cella);
        }
        p.print();
    }
}

}  // namespace

bool EsistonoQuoteParteVariate(const QString& NumPratica) {
    const auto rs = leggi(QStringLiteral("PARAMETERS [pNumPratica] Text(255); SELECT Count(*) FROM QryRiepilogo "
                                         "WHERE ") +
                              kVariate + kPagate,
                          pratica(NumPratica));
    return kl::CLng(rs->field(0)) > 0;
}

void StampaQQPPdelta() {
    kl::Printer& p = kl::printer();
    const kl::Orientation prima = p.orientation();
    const auto ripristina = qScopeGuard([&p, prima] { p.setOrientation(prima); });
    StampaDocumento([&p] {
        p.setOrientation(kl::Orientation::Landscape);
        p.setFontName(QStringLiteral("Courier New"));
        StampaDataOdierna();
        StampaLoghiEnti(LogoProvinciaStampa(g_ProvPratica), 21 * kTwipsPerCm, 0.8 * kTwipsPerCm);
        stampaIntestazione();
        const auto attivita =
            leggi(QStringLiteral("PARAMETERS [pNumPratica] Text(255); SELECT IdAttivita, ProgrAttivita, AnnoInizio, "
                                 "ProgrAccorp, AnnGest, DenCorso FROM QryRiepilogo WHERE ") +
                      kVariate + kPagate +
                      QStringLiteral(" GROUP BY IdAttivita, ProgrAttivita, AnnoInizio, ProgrAccorp, AnnGest, DenCorso "
                                     "ORDER BY IdAttivita, ProgrAttivita, AnnoInizio, ProgrAccorp, AnnGest"),
                  pratica(g_NumPratica));
        for (; !attivita->eof(); attivita->moveNext()) {
            stampaCorso(*attivita);
            stampaQuoteParte(kl::CLng(attivita->field(QStringLiteral("IdAttivita"))));
        }
    });
}
