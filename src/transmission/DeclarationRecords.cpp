#include "transmission/DeclarationRecords.h"

#include "calc/MaturatoDispatch.h"
#include "calc/PeriodMaturato.h"
#include "calc/PrivateContribution.h"
#include "core/DatabaseHandles.h"
#include "core/DirectivePredicates.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
#include "transmission/ActivityCode.h"
#include "transmission/RecordFields.h"
#include "transmission/TransmissionGlobals.h"
#include "transmission/TransmissionOutput.h"

namespace declaration_records_detail {

const QString kLire = QStringLiteral("###############0");

QString testo(const kl::Variant& v) { return CampoRecordInTesto(v); }
QString soldi(double valore) { return ImportoRecord(kl::Variant(valore)); }

QString filtroPeriodo(const QString& prefisso, int anno, quint8 quadrimestre, const QString& numPratica,
                      const QString& colonnaPratica) {
    return QStringLiteral(" WHERE ") + prefisso + QStringLiteral("GrupOpe = ") + sqlTesto(g_GrupOpe) +
           QStringLiteral(" AND ") + prefisso + QStringLiteral("Operatore = ") + QString::number(g_Operatore) +
           QStringLiteral(" AND ") + prefisso + QStringLiteral("AnnGest = ") + sqlTesto(g_AnnGest) +
           QStringLiteral(" AND ") + colonnaPratica + QStringLiteral(" = ") + sqlTesto(numPratica) +
           QStringLiteral(" AND ") + prefisso + QStringLiteral("AnnoSolare = ") + QString::number(anno) +
           QStringLiteral(" AND ") + prefisso + QStringLiteral("Quadrimestre = ") + QString::number(quadrimestre);
}

bool debugDaRigaDiComando() { return kl::rawCommandLine() == QStringLiteral("DEBUG"); }

bool corsoAccorpato(const QString& tipo, const kl::Variant& progrAccorp) {
    return tipo == QStringLiteral("C") && !progrAccorp.isNull() && kl::CDbl(progrAccorp) > 0 &&
           g_StrutturaProgetto != QStringLiteral("S");
}

}  // namespace declaration_records_detail

using namespace declaration_records_detail;

bool ScriviRecordSpeseSostenuteDPS(int AnnoSolare, quint8 Quadrimestre, const QString& NumPratica) {
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT Qry_Spese_Sostenute.*, Corsi.TipoAttivita FROM Qry_Spese_Sostenute INNER JOIN Corsi "
                       "ON Qry_Spese_Sostenute.IdAttivita = Corsi.IdAttivita") +
        filtroPeriodo(QStringLiteral("Qry_Spese_Sostenute."), AnnoSolare, Quadrimestre, NumPratica,
                      QStringLiteral("Qry_Spese_Sostenute.NumPratica")) +
        QStringLiteral(" ORDER BY Qry_Spese_Sostenute.IdAttivita"));
    for (; !rs->eof(); rs->moveNext()) {
        const qint32 id = kl::CLng(rs->field(u"IdAttivita"));
        const QString tipo = testo(rs->field(u"TipoAttivita"));
        const bool l2 = DirettivaL2OperazioniP();
        QString dichiarato, maturato1, maturato2;
        if (!l2) {
            if (!corsoAccorpato(tipo, rs->field(u"ProgrAccorp"))) {
                dichiarato = g_Valuta == QStringLiteral("LIRE")
                                 ? ImportoRecordObbligatorio(rs->field(u"Importo"), kLire)
                                 : ImportoRecordObbligatorio(rs->field(u"Euro"));
                maturato1 = soldi(CalcolaMaturatoPeriodo(id, AnnoSolare, Quadrimestre, tipo));
                maturato2 = soldi(CalcolaMaturatoPeriodo2(id, AnnoSolare, Quadrimestre, tipo));
            }
        } else if (tipo == QStringLiteral("C")) {
            dichiarato = ImportoRecordObbligatorio(rs->field(u"Euro"));
            maturato1 = soldi(CalcolaMaturatoPeriodo(id, AnnoSolare, Quadrimestre, tipo));
            maturato2 = soldi(CalcolaMaturatoPeriodo2(id, AnnoSolare, Quadrimestre, tipo));
        } else if (tipo == QStringLiteral("P")) {
            if (debugDaRigaDiComando() && MancaMaturatoPeriodo(id, AnnoSolare, Quadrimestre)) {
                kl::MsgBox(QStringLiteral("Non esiste il record per il Progetto su TabGrdMaturatoQR!!!!!"));
                if (!ScriviTabGrdMaturatoQR(id, AnnoSolare, Quadrimestre)) kl::EndProgram();
            }
            dichiarato = ImportoRecordObbligatorio(rs->field(u"Euro"));
            maturato1 = soldi(TotaleProgettoPeriodo(id, AnnoSolare, Quadrimestre));
            maturato2 = maturato1;
        }

        const auto sede =
            snapshotLocale(QStringLiteral("SELECT * FROM Spese_Sostenute_SEDEGIUST WHERE IdAttivita = ") +
                           QString::number(id) + QStringLiteral(" AND AnnoSolare = ") + QString::number(AnnoSolare) +
                           QStringLiteral(" AND Quadrimestre = ") + QString::number(Quadrimestre));
        if (sede->eof()) {
            kl::MsgBox(QStringLiteral("Record Sede dei giustificativi non trovato in fase di costruzione allegato di "
                                      "trasmissione. Impossibile continuare. Contattare il servizio di assistenza VMT "
                                      "riportando questo messaggio."),
                       kl::vbCritical, QStringLiteral("DICHIARAZIONE DI SPESA"));
            return false;
        }
        const QString comune = tipo == QStringLiteral("P") && g_StrutturaProgetto == QStringLiteral("S")
                                   ? QString()
                                   : testo(sede->field(u"CodComSedeGiust"));
        const CodiceAttivitaRecord codice =
            LeggiCodiceAttivitaRecord(testo(rs->field(u"IdAttivita")), kl::CStr(rs->field(u"GrupOpe")),
                                      kl::CLng(rs->field(u"Operatore")), kl::CStr(rs->field(u"ProgrAttivita")),
                                      kl::CInt(rs->field(u"ProgrAccorp")));
        ScriviRecordTrasmissione({QStringLiteral("B"),
                                  testo(rs->field(u"IdAttivita")),
                                  codice.prefisso,
                                  QString::number(codice.suffisso),
                                  QString::number(codice.progressivo),
                                  testo(rs->field(u"AnnoInizio")),
                                  QString::number(codice.accorpamento),
                                  testo(rs->field(u"CodDiret")),
                                  testo(rs->field(u"AnnGest")),
                                  testo(rs->field(u"NumPratica")),
                                  testo(rs->field(u"Allievi_Maschi")),
                                  testo(rs->field(u"Allievi_Femmine")),
                                  dichiarato,
                                  maturato1,
                                  maturato2,
                                  comune,
                                  testo(sede->field(u"CAPSedeGiust")),
                                  testo(sede->field(u"IndirSedeGiust")),
                                  CampoVuotoR1A(sede->field(u"PrefSedeGiust")),
                                  testo(sede->field(u"TelSedeGiust")),
                                  QString::number(AnnoSolare),
                                  QString::number(Quadrimestre),
                                  g_ProgressivoInvioDPS,
                                  g_NumInstall},
                                 true);
        sede->close();
    }
    rs->close();
    return true;
}

void ScriviRecordValAttOreDPS(int AnnoSolare, quint8 Quadrimestre, const QString& NumPratica) {
    const auto rs = snapshotLocale(
        QStringLiteral(
            "SELECT Qry_Val_Att_e_Ore.IdAttivita, Qry_Val_Att_e_Ore.Cod_Gruppo, Qry_Val_Att_e_Ore.Cod_Spesa, "
            "Qry_Val_Att_e_Ore.Ore, Qry_Val_Att_e_Ore.Val_Att, Qry_Val_Att_e_Ore.ProgrAccorp, "
            "Corsi.TipoAttivita, Corsi.NumPratica FROM Qry_Val_Att_e_Ore INNER JOIN Corsi ON "
            "Qry_Val_Att_e_Ore.IdAttivita = Corsi.IdAttivita") +
        filtroPeriodo(QStringLiteral("Qry_Val_Att_e_Ore."), AnnoSolare, Quadrimestre, NumPratica,
                      QStringLiteral("Corsi.NumPratica")) +
        QStringLiteral(" ORDER BY Qry_Val_Att_e_Ore.IdAttivita, Qry_Val_Att_e_Ore.Cod_Gruppo, "
                       "Qry_Val_Att_e_Ore.Cod_Spesa"));
    for (; !rs->eof(); rs->moveNext()) {
        const qint32 id = kl::CLng(rs->field(u"IdAttivita"));
        const int gruppo = kl::CLng(rs->field(u"Cod_Gruppo"));
        const int spesa = kl::CLng(rs->field(u"Cod_Spesa"));
        const QString tipo = testo(rs->field(u"TipoAttivita"));
        QString primo, secondo;
        if (!DirettivaL2OperazioniP()) {
            if (!corsoAccorpato(tipo, rs->field(u"ProgrAccorp"))) {
                if (!LeggiConcorreFonti(gruppo)) {
                    primo = soldi(CalcolaMaturatoPerTipo(id, AnnoSolare, Quadrimestre, gruppo, spesa, tipo));
                    secondo = soldi(CalcolaMaturatoPerTipo2(id, AnnoSolare, Quadrimestre, gruppo, spesa, tipo));
                } else {
                    primo = soldi(CalcolaContributoPrivato(id, Quadrimestre, AnnoSolare));
                    secondo = primo;
                }
            }
        } else if (tipo == QStringLiteral("C")) {
            primo = soldi(CalcolaMaturatoPerTipo(id, AnnoSolare, Quadrimestre, gruppo, spesa, tipo));
            secondo = soldi(CalcolaMaturatoPerTipo2(id, AnnoSolare, Quadrimestre, gruppo, spesa, tipo));
        } else {
            primo = testo(kl::Variant(TotaleSpesaVocePeriodo(id, AnnoSolare, Quadrimestre, gruppo, spesa)));
            secondo = primo;
        }
        ScriviRecordTrasmissione({QStringLiteral("C"), testo(rs->field(u"IdAttivita")), testo(rs->field(u"NumPratica")),
                                  testo(rs->field(u"Cod_Gruppo")), testo(rs->field(u"Cod_Spesa")),
                                  testo(rs->field(u"Ore")), testo(rs->field(u"Val_Att")), primo, secondo,
                                  QString::number(AnnoSolare), QString::number(Quadrimestre), g_ProgressivoInvioDPS,
                                  g_NumInstall},
                                 true);
    }
    rs->close();
}

void ScriviRecordAziendeDichiarazioniDPS(int AnnoSolare, quint8 Quadrimestre, const QString& NumPratica) {
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT AziendeCorsiDichiarazioni.* FROM AziendeCorsiDichiarazioni INNER JOIN Corsi ON "
                       "AziendeCorsiDichiarazioni.IdAttivita = Corsi.IdAttivita WHERE Corsi.NumPratica = ") +
        sqlTesto(NumPratica) + QStringLiteral(" AND AziendeCorsiDichiarazioni.AnnoSolare = ") +
        sqlTesto(QString::number(AnnoSolare)) + QStringLiteral(" AND AziendeCorsiDichiarazioni.Quadrimestre = ") +
        QString::number(Quadrimestre));
    for (; !rs->eof(); rs->moveNext())
        ScriviRecordTrasmissione({QStringLiteral("N"), testo(rs->field(u"IdAttivita")), QString::number(AnnoSolare),
                                  QString::number(Quadrimestre), testo(rs->field(u"AzIpAddress")),
                                  testo(rs->field(u"AzCodice")), testo(rs->field(u"AzCompSubCodice")),
                                  testo(rs->field(u"NumAllievi")),
                                  ImportoRecordObbligatorio(rs->field(u"ContribPubblico")),
                                  ImportoRecordObbligatorio(rs->field(u"ContribPrivato")),
                                  ImportoRecordObbligatorio(rs->field(u"CostoTotale")), NumPratica,
                                  g_ProgressivoInvioDPS, g_NumInstall},
                                 true);
    rs->close();
}

bool ScriviTabGrdMaturatoQR(qint32 IdAttivita, int AnnoSolare, quint8 Quadrimestre) {
    try {
        const auto gruppi = snapshotLocale(
            QStringLiteral(
                "SELECT TabGrdMaturatoQR.Cod_Gruppo, TabGrdMaturatoQR.Cod_Spesa, TabGrdMaturatoQR.Descr_Breve, "
                "Sum(TabGrdMaturatoQR.Tot_Spesa) AS TotaleProgetto FROM TabGrdMaturatoQR INNER JOIN Corsi ON "
                "TabGrdMaturatoQR.IdAttivita = Corsi.IdAttivita WHERE Corsi.NumPratica = ") +
            sqlTesto(g_NumPratica) + QStringLiteral(" AND TabGrdMaturatoQR.Periodo = ") +
            QString::number(Quadrimestre) + QStringLiteral(" AND TabGrdMaturatoQR.AnnoSolare = ") +
            QString::number(AnnoSolare) +
            QStringLiteral(
                " GROUP BY TabGrdMaturatoQR.Periodo, TabGrdMaturatoQR.AnnoSolare, TabGrdMaturatoQR.Cod_Gruppo, "
                "TabGrdMaturatoQR.Cod_Spesa, TabGrdMaturatoQR.Descr_Breve, Corsi.NumPratica"));
        // The columns as the grid table's definition lays them out.
        databaseAperto(g_dbKL5500)
            .execute(QStringLiteral(
                         "INSERT INTO TabGrdMaturatoQR (IdAttivita, Periodo, AnnoSolare, Cod_Gruppo, Cod_Spesa, "
                         "Descr_Breve, parametroEuro, Ore, Val_Att, Tot_Spesa, Tot_SpesaPieno) VALUES (") +
                         QStringList{QString::number(IdAttivita), QString::number(Quadrimestre),
                                     QString::number(AnnoSolare), kl::CStr(gruppi->field(u"Cod_Gruppo")),
                                     kl::CStr(gruppi->field(u"Cod_Spesa")),
                                     sqlTesto(kl::CStr(gruppi->field(u"Descr_Breve"))), QStringLiteral("0"),
                                     QStringLiteral("0"), QStringLiteral("0"),
                                     sqlNumero(kl::CDbl(gruppi->field(u"TotaleProgetto"))), QStringLiteral("Null")}
                             .join(QStringLiteral(", ")) +
                         QStringLiteral(")"),
                     kl::FailOnError);
        gruppi->close();
        return true;
    } catch (const kl::AppError&) {
        return false;
    }
}
