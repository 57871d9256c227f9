#include "calc/ParameterReduction.h"

#include "calc/MacroItemMaturati.h"
#include "calc/ParameterReductionRules.h"
#include "calc/PartialMaturati.h"
#include "calc/StoredAmounts.h"
#include "core/ActivityLookups.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbArithmetic.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/DbConstants.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"

#include <optional>
#include <vector>

namespace parameter_reduction_detail {

constexpr double kLirePerEuro = 1936.27;

void esegui(const QString& sql) { databaseAperto(g_dbKL5500).execute(sql, kl::FailOnError); }

QString voceDelCorso(qint32 id, int gruppo, int spesa) {
    return QStringLiteral(" WHERE IdAttivita = ") + QString::number(id) + QStringLiteral(" AND Cod_Gruppo = ") +
           QString::number(gruppo) + QStringLiteral(" AND Cod_Spesa = ") + QString::number(spesa);
}

// A product of two 16-bit counts, which must stay a 16-bit count.
int prodottoIntero(int a, int b) {
    const int prodotto = a * b;
    if (prodotto < -32768 || prodotto > 32767) kl::raiseError(kl::err::Overflow);
    return prodotto;
}

// The macro-group total of the course, nullopt when the group has no row.
std::optional<double> totaleMacrogruppo(qint32 id, int gruppoM) {
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT Sum(S.TotEuro) AS Totale FROM (Corsi_Spese_Approvate AS S INNER JOIN Corsi AS C ON "
                       "S.IdAttivita = C.IdAttivita) INNER JOIN CdC_Ms AS M ON (M.CodDiret = C.CodDiret AND M.AnnGest "
                       "= C.AnnGest AND M.Cod_Gruppo = S.Cod_Gruppo AND M.Cod_Spesa = S.Cod_Spesa) WHERE S.IdAttivita "
                       "= ") +
        QString::number(id) + QStringLiteral(" AND M.Cod_Gruppo_M = ") + QString::number(gruppoM) +
        QStringLiteral(" GROUP BY S.IdAttivita, M.Cod_Gruppo_M, M.Cod_Spesa_M ORDER BY M.Cod_Spesa_M"));
    std::optional<double> totale;
    if (!rs->eof()) totale = kl::CDbl(rs->field(u"Totale"));
    rs->close();
    return totale;
}

// A total read with no fallback: a group without rows is "no current record".
double totaleRichiesto(qint32 id, int gruppoM) {
    const auto totale = totaleMacrogruppo(id, gruppoM);
    if (!totale) kl::raiseError(3021);
    return *totale;
}

struct VoceDiretta {
    int gruppo;
    int spesa;
};

std::vector<VoceDiretta> vociRidotte(quint8 codDiret, const QString& tipoAttivita) {
    if (codDiret == 1) return {{11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}};
    if (codDiret == 33) return {{2, 1}, {15, 1}};
    if ((codDiret == 2 || codDiret == 5) && tipoAttivita == QStringLiteral("C"))
        return {{11, 1}, {11, 2}, {12, 1}, {12, 2}};
    return {};
}

std::optional<VoceDiretta> voceDipendente(quint8 codDiret, const QString& tipoAttivita) {
    if (codDiret == 1) return VoceDiretta{17, 1};
    if (codDiret == 33) return VoceDiretta{17, 2};
    if (codDiret == 2 || (codDiret == 5 && tipoAttivita == QStringLiteral("C"))) return VoceDiretta{10, 1};
    return std::nullopt;
}

// The approved row of an item (the lowest stage), nullopt when the course
// lacks the item.
struct RigaApprovata {
    kl::Variant ore;
    kl::Variant allievi;
    kl::Variant totEuro;
};

std::optional<RigaApprovata> rigaApprovata(qint32 id, int gruppo, int spesa) {
    const auto rs =
        snapshotLocale(QStringLiteral("SELECT Ore_Spesa, Totale_Allievi, TotEuro FROM Corsi_Spese_Approvate") +
                       voceDelCorso(id, gruppo, spesa) + QStringLiteral(" ORDER BY StatoAvanzamentoSpesa"));
    std::optional<RigaApprovata> riga;
    if (!rs->eof()) riga = RigaApprovata{rs->field(u"Ore_Spesa"), rs->field(u"Totale_Allievi"), rs->field(u"TotEuro")};
    rs->close();
    return riga;
}

void riduciVoci(qint32 id, quint8 codDiret, const QString& tipoAttivita) {
    const QString nuovo =
        codDiret == 1 || codDiret == 33 ? QStringLiteral("(Euro - 0.05)") : QStringLiteral("(Euro * 0.985)");
    for (const VoceDiretta& v : vociRidotte(codDiret, tipoAttivita))
        esegui(QStringLiteral("UPDATE Corsi_Spese_Approvate SET Euro = ") + nuovo +
               QStringLiteral(", TotEuro = Ore_Spesa * Totale_Allievi * ") + nuovo +
               QStringLiteral(", Totale_Spesa = Int(Ore_Spesa * Totale_Allievi * ") + nuovo +
               QStringLiteral(" * 1936.27)") + voceDelCorso(id, v.gruppo, v.spesa));
}

// The dependent item follows macro group 11; for 2 and 5 the companies are
// split again and, for 5, the principal course re-totalled.
void adeguaVoceDipendente(qint32 id, quint8 codDiret, const QString& tipoAttivita, double totale11Prima) {
    const auto dipendente = voceDipendente(codDiret, tipoAttivita);
    if (!dipendente) return;
    const auto riga = rigaApprovata(id, dipendente->gruppo, dipendente->spesa);
    if (!riga) return;
    const double totale11Dopo = totaleRichiesto(id, 11);
    const int ore = codDiret == 1 ? 1 : kl::CInt(riga->ore);
    const int allievi = codDiret == 1 || codDiret == 33 ? 1 : kl::CInt(riga->allievi);
    const int oreAllievi = prodottoIntero(ore, allievi);

    std::optional<double> unitario;
    if (codDiret == 1 || codDiret == 33) {
        unitario = kl::divide(totale11Dopo * kl::CDbl(riga->totEuro), totale11Prima * oreAllievi);
    } else if (totaleRichiesto(id, 16) > totale11Dopo) {
        unitario = kl::divide(totale11Dopo, oreAllievi);
    }
    if (unitario) {
        const double totale = oreAllievi * *unitario;
        QString assegna;
        if (codDiret != 1)
            assegna = QStringLiteral("Euro = ") + importoSql(*unitario) + QStringLiteral(", Parametro_Spesa = ") +
                      importoSql(kl::roundHalfEven(*unitario * kLirePerEuro)) + QStringLiteral(", ");
        esegui(QStringLiteral("UPDATE Corsi_Spese_Approvate SET ") + assegna + QStringLiteral("TotEuro = ") +
               importoSql(totale) + QStringLiteral(", Totale_Spesa = ") +
               importoSql(kl::roundHalfEven(totale * kLirePerEuro)) +
               voceDelCorso(id, dipendente->gruppo, dipendente->spesa));
    }

    if (codDiret != 2 && codDiret != 5) return;
    const auto voce111 = rigaApprovata(id, 11, 1);
    if (!voce111) kl::raiseError(3021);
    int allieviTotali = kl::CInt(voce111->allievi);
    if (const auto voce112 = rigaApprovata(id, 11, 2))
        allieviTotali = kl::CInt(kl::Variant(double(allieviTotali) + kl::CInt(voce112->allievi)));
    AggiornaAziendeDecurtazione(id, totale11Dopo, totaleMacrogruppo(id, 16).value_or(0.0), allieviTotali);
    if (codDiret == 5) RicalcolaParametriCorsoPrincipale(id);
}

// The working context set to the course's own directive, year and structure
// while its maturati are rebuilt, restored afterwards.
class ContestoDelCorso {
public:
    explicit ContestoDelCorso(qint32 id) : codDiret_(g_CodDiret), annGest_(g_AnnGest), struttura_(g_StrutturaProgetto) {
        const auto rs = snapshotLocale(QStringLiteral("SELECT CodDiret, AnnGest FROM Corsi WHERE IdAttivita = ") +
                                       QString::number(id));
        if (rs->eof()) kl::raiseError(3021);
        g_CodDiret = kl::CByte(rs->field(u"CodDiret"));
        g_AnnGest = kl::CStr(rs->field(u"AnnGest"));
        rs->close();
        const auto dir =
            snapshotLocale(QStringLiteral("SELECT StrutturaProgetto FROM Direttiva WHERE CodDiret = ") +
                           QString::number(g_CodDiret) + QStringLiteral(" AND AnnGest = ") + sqlTesto(g_AnnGest));
        if (!dir->eof() && !dir->field(u"StrutturaProgetto").isNull())
            g_StrutturaProgetto = kl::CStr(dir->field(u"StrutturaProgetto"));
        dir->close();
    }
    ~ContestoDelCorso() {
        g_CodDiret = codDiret_;
        g_AnnGest = annGest_;
        g_StrutturaProgetto = struttura_;
    }
    ContestoDelCorso(const ContestoDelCorso&) = delete;
    ContestoDelCorso& operator=(const ContestoDelCorso&) = delete;

private:
    quint8 codDiret_;
    QString annGest_;
    QString struttura_;
};

// False when a rebuild of the maturati failed: the loader has told the user
// why, and the caller undoes the course's changes without a further word.
bool riduzione(qint32 id, quint8 codDiret, const QString& tipoAttivita) {
    const double totale11Prima = totaleMacrogruppo(id, 11).value_or(0.0);
    riduciVoci(id, codDiret, tipoAttivita);
    adeguaVoceDipendente(id, codDiret, tipoAttivita, totale11Prima);
    AzzeraStatiCorso(id);
    esegui(QStringLiteral("DELETE * FROM TblMaturatiParziali"));
    {
        ContestoDelCorso contesto(id);
        if (!CaricaMaturatiParziali580(id, MappaMancante::Segnala) || !CaricaMacrovoci580(id)) return false;
    }
    esegui(QStringLiteral("UPDATE Corsi SET RegoleDecurtParam = '5.8.5.' WHERE IdAttivita = ") + QString::number(id));
    return true;
}

}  // namespace parameter_reduction_detail

using namespace parameter_reduction_detail;

bool DecurtaParametriCorso(qint32 IdAttivita, quint8 CodDiret, const QString& TipoAttivita) {
    kl::DebugRetry retry(QStringLiteral("RESUME"), kl::DebugRetry::When::RunModeIsDebug);
    retry.onError([](const kl::AppError& e) { kl::MsgBox(e.numberAndDescription()); });
    bool ricostruita = false;
    const bool eseguita = retry.run([&] {
        kl::Transaction transazione(databaseAperto(g_dbKL5500));
        ricostruita = riduzione(IdAttivita, CodDiret, TipoAttivita);
        if (ricostruita) transazione.commit();
    });
    return eseguita && ricostruita;
}

void AzzeraStatiCorso(qint32 IdAttivita) {
    const QString corso = QStringLiteral(" WHERE IdAttivita = ") + QString::number(IdAttivita);
    esegui(QStringLiteral("UPDATE Corsi SET Rendicontato = '' ") + corso + QStringLiteral(" AND Rendicontato = 'S'"));
    esegui(QStringLiteral("UPDATE Corsi SET Certificato = '' ") + corso + QStringLiteral(" AND Certificato = 'S'"));
    esegui(QStringLiteral("UPDATE Corsi SET CommittentiGestiti = 'N' ") + corso +
           QStringLiteral(" AND CommittentiGestiti = 'S'"));
    esegui(QStringLiteral("UPDATE Corsi SET CommittentiGestitiRicon = 'N' ") + corso +
           QStringLiteral(" AND CommittentiGestitiRicon = 'S'"));
}

void AggiornaAziendeDecurtazione(qint32 IdAttivita, double Totale11, double Totale16, int AllTot) {
    auto rs = databaseAperto(g_dbKL5500)
                  .openRecordset(QStringLiteral("SELECT NumAllievi, PercMinPrivato, ContribPubblico, ContribPrivato, "
                                                "CostoTotale FROM AziendeCorsi WHERE StatoAvanzamento = 18 AND "
                                                "IdAttivita = ") +
                                     QString::number(IdAttivita),
                                 kl::RecordsetType::Dynaset);
    for (; !rs->eof(); rs->moveNext()) {
        const int allievi = kl::CInt(rs->field(u"NumAllievi"));
        const double quota11 = kl::divide(Totale11, AllTot) * allievi;
        const double quota16 = kl::divide(Totale16, AllTot) * allievi;
        const double totale = quota11 + quota16;
        const double minimoPrivato = totale * kl::CDbl(rs->field(u"PercMinPrivato")) / 100;
        const double pubblico = minimoPrivato > quota16 ? totale - minimoPrivato : quota11;
        const double privato = minimoPrivato > quota16 ? minimoPrivato : quota16;
        rs->edit();
        rs->setField(u"ContribPubblico", kl::Variant::fromDouble(pubblico));
        rs->setField(u"ContribPrivato", kl::Variant::fromDouble(privato));
        rs->setField(u"CostoTotale", kl::Variant::fromDouble(pubblico + privato));
        rs->update();
    }
    rs->close();
}

void RicalcolaParametriCorsoPrincipale(qint32 IdAttivita) {
    const qint32 principale = LeggiIdCorsoPrincipale(IdAttivita);
    if (principale == 0) return;
    const QString p = QString::number(principale);
    auto rs = databaseAperto(g_dbKL5500)
                  .openRecordset(QStringLiteral("SELECT Cod_Gruppo, Cod_Spesa, TotEuro, Totale_Spesa FROM "
                                                "Corsi_Spese_Approvate WHERE IdAttivita = ") +
                                     p,
                                 kl::RecordsetType::Dynaset);
    for (; !rs->eof(); rs->moveNext()) {
        const auto somma = snapshotLocale(
            QStringLiteral("SELECT Sum(TotEuro) AS Somma FROM Corsi_Spese_Approvate WHERE IdCorsoPrincipale = ") + p +
            QStringLiteral(" AND StatoAvanzamentoSpesa = 18 AND IdAttivita <> ") + p +
            QStringLiteral(" AND Cod_Gruppo = ") + kl::CStr(rs->field(u"Cod_Gruppo")) +
            QStringLiteral(" AND Cod_Spesa = ") + kl::CStr(rs->field(u"Cod_Spesa")));
        const kl::Variant valore = somma->field(u"Somma");
        somma->close();
        if (valore.isNull()) continue;  // no merged course carries the item: it stays as it is
        const double totale = kl::CDbl(valore);
        rs->edit();
        rs->setField(u"TotEuro", kl::Variant::fromDouble(totale));
        rs->setField(u"Totale_Spesa", kl::Variant::fromDouble(kl::roundHalfEven(totale * kLirePerEuro)));
        rs->update();
    }
    rs->close();
}
