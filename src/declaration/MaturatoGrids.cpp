#include "declaration/MaturatoGrids.h"

#include "calc/MaturatoDispatch.h"
#include "calc/MaturatoGridTable.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LireEuro.h"
#include "core/LocalReads.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace dichiarazione {

namespace {

const QString kProvvi = QStringLiteral("TabGrdMaturatoQR_Provvi");

QString anno() { return QString::number(kl::CLng(kl::Variant(g_AnnoSolare))); }

// A code, hours or a value as the grids show them: its text without blanks,
// nothing for an empty field.
QString numeroNudo(const kl::Variant& v) { return v.isNull() ? QString() : kl::CStr(v).trimmed(); }

QString formato(const kl::Variant& v, const char* pattern) { return kl::Format(v, QLatin1String(pattern)); }

// The declared items of the period approved at stage 18, with the approved
// parameters and the activity's type; `soloPubblici` leaves out the items of
// a group whose Concorre_Fonti is "S" or empty.
std::unique_ptr<kl::Recordset> vociDichiarate(bool soloPubblici) {
    QString sql = QStringLiteral(
        "SELECT A.Cod_Gruppo, A.Cod_Spesa, A.Descr_Breve, A.Val_Att, A.Ore, C.Parametro_Spesa, C.Euro, C.Ore_Spesa, "
        "B.TipoAttivita FROM ((Qry_Val_Att_e_Ore AS A INNER JOIN Corsi AS B ON A.IdAttivita = B.IdAttivita) INNER "
        "JOIN Corsi_Spese_Approvate AS C ON (A.IdAttivita = C.IdAttivita) AND (A.Cod_Gruppo = C.Cod_Gruppo) AND "
        "(A.Cod_Spesa = C.Cod_Spesa))");
    if (soloPubblici)
        sql += QStringLiteral(
            " INNER JOIN Centri_di_Costo AS D ON A.Cod_Gruppo = D.Cod_Gruppo WHERE D.Concorre_Fonti "
            "<> 'S' AND");
    else
        sql += QStringLiteral(" WHERE");
    return snapshotLocale(sql + QStringLiteral(" A.IdAttivita = %1 AND A.AnnoSolare = %2 AND A.Quadrimestre = %3 AND "
                                               "C.StatoAvanzamentoSpesa = 18 ORDER BY A.Cod_Gruppo, A.Cod_Spesa")
                                    .arg(g_IdAttivita)
                                    .arg(anno())
                                    .arg(g_QuadrimestreNum));
}

void svuotaProvvi() { databaseAperto(g_dbKL5500).execute(QStringLiteral("DELETE * FROM ") + kProvvi, kl::FailOnError); }

}  // namespace

void CostruisciMaturatoQ() {
    AssicuraTabelleGrdMaturatoQR();
    svuotaProvvi();
    const bool chiusura = g_QuadrimestreNum == 99;
    const int annoCalcolo = chiusura ? 0 : kl::CLng(kl::Variant(g_AnnoSolare));
    const auto voci = vociDichiarate(true);
    const auto provvi = databaseAperto(g_dbKL5500).openRecordset(kProvvi, kl::RecordsetType::Dynaset);
    for (; !voci->eof(); voci->moveNext()) {
        const int gruppo = kl::CLng(voci->field(u"Cod_Gruppo"));
        const int spesa = kl::CLng(voci->field(u"Cod_Spesa"));
        const double maturato =
            kl::roundHalfEven(CalcolaMaturatoPerTipoProvvi(g_IdAttivita, annoCalcolo, g_QuadrimestreNum, gruppo, spesa,
                                                           kl::CStr(voci->field(u"TipoAttivita"))),
                              2);
        provvi->addNew();
        provvi->setField(u"IdAttivita", g_IdAttivita);
        provvi->setField(u"Periodo", g_QuadrimestreNum);
        provvi->setField(u"AnnoSolare", kl::Variant(g_AnnoSolare));
        provvi->setField(u"Cod_Gruppo", gruppo);
        provvi->setField(u"Cod_Spesa", spesa);
        provvi->setField(u"Descr_Breve", voci->field(u"Descr_Breve"));
        provvi->setField(u"Val_Att", voci->field(u"Val_Att"));
        provvi->setField(u"Ore", voci->field(u"Ore"));
        provvi->setField(u"parametroEuro", voci->field(u"Euro"));
        provvi->setField(u"Tot_Spesa", maturato);
        provvi->update();
    }
    provvi->close();
    voci->close();
}

void CostruisciMaturatoQProgetto() {
    svuotaProvvi();
    const auto moduli = snapshotLocale(
        QStringLiteral(
            "SELECT TabGrdMaturatoQR.Cod_Gruppo, TabGrdMaturatoQR.Cod_Spesa, TabGrdMaturatoQR.Descr_Breve, "
            "Sum(TabGrdMaturatoQR.Tot_Spesa) AS SommaModuli FROM TabGrdMaturatoQR INNER JOIN Corsi ON "
            "TabGrdMaturatoQR.IdAttivita = Corsi.IdAttivita WHERE Corsi.TipoAttivita = 'C' AND "
            "Corsi.IdCorsoPrincipale = %1 AND TabGrdMaturatoQR.Periodo = %2 AND TabGrdMaturatoQR.AnnoSolare = %3 "
            "GROUP BY Corsi.TipoAttivita, TabGrdMaturatoQR.Periodo, TabGrdMaturatoQR.AnnoSolare, "
            "TabGrdMaturatoQR.Cod_Gruppo, TabGrdMaturatoQR.Cod_Spesa, Corsi.NumPratica, TabGrdMaturatoQR.Descr_Breve "
            "ORDER BY TabGrdMaturatoQR.Cod_Gruppo, TabGrdMaturatoQR.Cod_Spesa")
            .arg(g_IdAttivita)
            .arg(g_QuadrimestreNum)
            .arg(anno()));
    const auto provvi = databaseAperto(g_dbKL5500).openRecordset(kProvvi, kl::RecordsetType::Dynaset);
    for (; !moduli->eof(); moduli->moveNext()) {
        provvi->addNew();
        provvi->setField(u"IdAttivita", g_IdAttivita);
        provvi->setField(u"Periodo", g_QuadrimestreNum);
        provvi->setField(u"AnnoSolare", kl::Variant(g_AnnoSolare));
        provvi->setField(u"Cod_Gruppo", moduli->field(u"Cod_Gruppo"));
        provvi->setField(u"Cod_Spesa", moduli->field(u"Cod_Spesa"));
        provvi->setField(u"Descr_Breve", moduli->field(u"Descr_Breve"));
        provvi->setField(u"parametroEuro", 0);
        provvi->setField(u"Ore", 0);
        provvi->setField(u"Val_Att", 0);
        provvi->setField(u"Tot_Spesa", moduli->field(u"SommaModuli"));
        provvi->update();
    }
    provvi->close();
    moduli->close();
}

QList<QStringList> RigheGrigliaMaturatoQ() {
    const auto rs = snapshotLocale(QStringLiteral("SELECT * FROM ") + kProvvi +
                                   QStringLiteral(" ORDER BY IdAttivita, Periodo, AnnoSolare, Cod_Gruppo, Cod_Spesa"));
    QList<QStringList> righe;
    for (; !rs->eof(); rs->moveNext())
        righe << QStringList{numeroNudo(rs->field(u"Cod_Gruppo")),
                             numeroNudo(rs->field(u"Cod_Spesa")),
                             kl::CStr(rs->field(u"Descr_Breve")),
                             QStringLiteral("E. ") + formato(rs->field(u"parametroEuro"), "##0.00000"),
                             numeroNudo(rs->field(u"Ore")),
                             numeroNudo(rs->field(u"Val_Att")),
                             QStringLiteral("E. ") + formato(rs->field(u"Tot_Spesa"), "###,###,##0.00")};
    rs->close();
    return righe;
}

GrigliaMaturatoAnnuale CalcolaGrigliaMaturatoA() {
    const bool lire = g_Valuta == QLatin1String("LIRE");
    const int annoCalcolo = kl::CLng(kl::Variant(g_AnnoSolare));
    GrigliaMaturatoAnnuale griglia;
    const auto voci = vociDichiarate(false);
    for (; !voci->eof(); voci->moveNext()) {
        const double maturato =
            CalcolaMaturatoPerTipo2(g_IdAttivita, annoCalcolo, g_QuadrimestreNum, kl::CLng(voci->field(u"Cod_Gruppo")),
                                    kl::CLng(voci->field(u"Cod_Spesa")), kl::CStr(voci->field(u"TipoAttivita")));
        griglia.totale += maturato;
        QStringList riga{numeroNudo(voci->field(u"Cod_Gruppo")), numeroNudo(voci->field(u"Cod_Spesa")),
                         kl::CStr(voci->field(u"Descr_Breve"))};
        if (lire)
            riga << QStringLiteral("L. ") + formato(voci->field(u"Parametro_Spesa"), "###,##0");
        else
            riga << QStringLiteral("E. ") + formato(voci->field(u"Euro"), "##0.00");
        riga << numeroNudo(voci->field(u"Ore_Spesa")) << numeroNudo(voci->field(u"Val_Att"));
        if (lire)
            riga << QStringLiteral("L. ") +
                        formato(kl::Variant(kl::roundHalfEven(maturato * kLirePerEuro)), "###,###,###,##0");
        else
            riga << QStringLiteral("E. ") + formato(kl::Variant(maturato), "###,###,##0.00");
        griglia.righe << riga;
    }
    voci->close();
    return griglia;
}

TestiImporto TestiTotaleMaturato(double euro) {
    return {formato(kl::Variant(kl::roundHalfEven(euro * kLirePerEuro)), "###,###,###,##0"),
            formato(kl::Variant(euro), "###,###,##0.00")};
}

}  // namespace dichiarazione
