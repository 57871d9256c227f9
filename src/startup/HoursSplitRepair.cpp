#include "startup/HoursSplitRepair.h"

#include "core/DatabaseHandles.h"
#include "core/DossierState.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

namespace {

// The columns of one section's hours.
struct OreSezione {
    const char* totale;
    const char* teoria;
    const char* pratica;
    const char* stage;
};
constexpr OreSezione kOreConsuntivo{"RendOre", "RendOreTeoria", "RendOrePratica", "RendOreStage"};
constexpr OreSezione kOreRiconosciuto{"RiconOre", "RiconOreTeoria", "RiconOrePratica", "RiconOreStage"};

QString suddivisioneIncompleta(const OreSezione& o) {
    return QStringLiteral("((%2 + %3 + %4 <> %1) OR (%2 IS NULL AND %3 IS NULL AND %4 IS NULL))")
        .arg(QLatin1String(o.totale), QLatin1String(o.teoria), QLatin1String(o.pratica), QLatin1String(o.stage));
}

bool oreSuddivise(const OreSezione& o) {
    if (LeggiDecentratoDirettiva() == QLatin1String("M")) return true;
    const qint32 incomplete =
        kl::CLng(primoValore(QStringLiteral("SELECT Count(*) AS NumRec FROM Corsi WHERE "
                                            "NumPratica = ") +
                                 sqlTesto(g_NumPratica) + QStringLiteral(" AND ") + suddivisioneIncompleta(o),
                             QStringLiteral("NumRec")));
    return incomplete == 0;
}

bool correggiOre(const OreSezione& o, const QString& numPratica) {
    try {
        databaseAperto(g_dbKL5500)
            .execute(QStringLiteral("UPDATE Corsi SET %1 = %2, %3 = 0, %4 = 0 WHERE NumPratica = ")
                             .arg(QLatin1String(o.teoria), QLatin1String(o.totale), QLatin1String(o.pratica),
                                  QLatin1String(o.stage)) +
                         sqlTesto(numPratica) + QStringLiteral(" AND ") + suddivisioneIncompleta(o),
                     kl::FailOnError);
        return true;
    } catch (const kl::AppError&) {
        return false;
    }
}

void avvisaErroreCorrezioneOre(const QString& sezione) {
    kl::MsgBox(righeMessaggio({QStringLiteral("Si è verifcato un errorementre si cercava di correggere una "
                                              "situazione anomalia relativa ai dati di ") +
                                   sezione + QStringLiteral(" (Ore Teoria, Pratica e Stage non valorizzate."),
                               QStringLiteral("Si suggerisce di contattare l'assitenza tecnica riportando questo "
                                              "messaggio.")}),
               kl::vbInformation, QStringLiteral("Errore nell'automatismo di correzione Ore Teoria, Pratica e Stage."));
}

}  // namespace

QString LeggiDecentratoDirettiva() {
    return CampoInStringa(primoValore(QStringLiteral("SELECT Decentrato FROM Direttiva WHERE CodDiret = ") +
                                          QString::number(g_CodDiret) + QStringLiteral(" AND AnnGest = ") +
                                          sqlTesto(g_AnnGest),
                                      QStringLiteral("Decentrato")),
                          QStringLiteral("str"));
}

bool OreConsuntivoSuddivise() { return oreSuddivise(kOreConsuntivo); }

bool OreRiconosciutoSuddivise() { return oreSuddivise(kOreRiconosciuto); }

bool CorreggiOreConsuntivo(const QString& NumPratica) { return correggiOre(kOreConsuntivo, NumPratica); }

bool CorreggiOreRiconosciuto(const QString& NumPratica) { return correggiOre(kOreRiconosciuto, NumPratica); }

void CorreggiOreTeoriaPraticaStage(const QString& NumPratica) {
    if (!OreConsuntivoSuddivise() && !RendicontoTrasmessoPratica(NumPratica)) {
        if (!LeggiConsuntivoStampato(NumPratica))
            kl::MsgBox(righeMessaggio({QStringLiteral("A seguito di una anomalia nelle precedenti versioni, nella "
                                                      "sezione Consuntivo, "),
                                       QStringLiteral("non è stato possibile suddividere le ore del corso in Ore di "
                                                      "Teoria, Pratica e Stage."),
                                       QStringLiteral("Per cercare di ridurre il disagio è stata effettuata una "
                                                      "compilazione automatica"),
                                       QStringLiteral("Tutte le ore sono state indicate come ore di teoria"),
                                       QStringLiteral("Se ciò non fosse corretto si rende necessario verificare e "
                                                      "correggere questo valore.")}),
                       kl::vbInformation, QStringLiteral("Dati di Consuntivo incompleti."));
        if (!CorreggiOreConsuntivo(NumPratica)) avvisaErroreCorrezioneOre(QStringLiteral("Consuntivo"));
    }
    if (!OreRiconosciutoSuddivise() && !RendicontoTrasmessoPratica(NumPratica)) {
        kl::MsgBox(righeMessaggio({QStringLiteral("A seguito di una anomalia nelle precedenti versioni, nella sezione "
                                                  "Riconosciuto, "),
                                   QStringLiteral("non è stato possibile suddividere le ore del corso in Ore di "
                                                  "Teoria, Pratica e Stage."),
                                   QStringLiteral("Per cercare di ridurre il disagio è stata effettuata una "
                                                  "compilazione automatica."),
                                   QStringLiteral("Tutte le ore sono state indicate come ore di teoria."),
                                   QStringLiteral("Se ciò non fosse corretto si rende necessario effettuare una "
                                                  "diversa ripartizione nella sezione Riconosciuto.")}),
                   kl::vbInformation, QStringLiteral("Dati di Riconosciuto incompleti."));
        if (!CorreggiOreRiconosciuto(NumPratica)) avvisaErroreCorrezioneOre(QStringLiteral("Riconosciuto"));
    }
}
