#include "transmission/CharacteristicRecords.h"

#include "core/DossierKey.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/db/Recordset.h"
#include "transmission/RecordFields.h"
#include "transmission/TransmissionGlobals.h"
#include "transmission/TransmissionOutput.h"

void ScriviRecordCaratteristicheR1(quint8 Stato) {
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT * FROM Caratteristiche WHERE IdAttivita IN (SELECT IdAttivita FROM Corsi WHERE ") +
        condizionePraticaOperatore() +
        QStringLiteral(" AND Rendicontato = 'S') ORDER BY IdAttivita, CodArgomento, CodCaratteristica"));
    for (; !rs->eof(); rs->moveNext()) {
        const auto campo = [&](const char16_t* colonna) { return NumeroRecord(rs->field(QStringView(colonna))); };
        ScriviRecordR1({QStringLiteral("S"), g_GrupOpe, QString::number(g_Operatore), g_AnnGest, g_NumPratica,
                        campo(u"IdAttivita"), campo(u"CodArgomento"), campo(u"CodCaratteristica"),
                        campo(u"Descrizione"), campo(u"Risposta"), campo(u"RispostaValidata"),
                        campo(u"RispostaCertificata"), QString::number(Stato), g_NumInstall},
                       false);
    }
    rs->close();
}

void ScriviRecordValAttOreRideterminatoR1(const QString& NumPratica) {
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT Qry_Val_Att_e_Ore.IdAttivita, Corsi.NumPratica, Qry_Val_Att_e_Ore.Cod_Gruppo, "
                       "Qry_Val_Att_e_Ore.Cod_Spesa, Qry_Val_Att_e_Ore.Ore, Qry_Val_Att_e_Ore.Val_Att FROM "
                       "Qry_Val_Att_e_Ore INNER JOIN Corsi ON Qry_Val_Att_e_Ore.IdAttivita = Corsi.IdAttivita WHERE "
                       "Corsi.NumPratica = ") +
        sqlTesto(NumPratica) +
        QStringLiteral(" AND Qry_Val_Att_e_Ore.AnnoSolare = 0 AND Qry_Val_Att_e_Ore.Quadrimestre = 60 ORDER BY "
                       "Qry_Val_Att_e_Ore.IdAttivita, Qry_Val_Att_e_Ore.Cod_Gruppo, Qry_Val_Att_e_Ore.Cod_Spesa"));
    for (; !rs->eof(); rs->moveNext())
        ScriviRecordR1({QStringLiteral("T"), NumeroRecord(rs->field(u"IdAttivita")),
                        CampoRecordInTesto(rs->field(u"NumPratica")), NumeroRecord(rs->field(u"Cod_Gruppo")),
                        NumeroRecord(rs->field(u"Cod_Spesa")), NumeroRegionale(rs->field(u"Ore")),
                        NumeroRegionale(rs->field(u"Val_Att")), g_NumInstall},
                       true);
    rs->close();
}

void ScriviRecordRideterminatoPubblicoR1(const QString& NumPratica) {
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT IdAttivita, NumPratica, RideterPubbRicon FROM Corsi WHERE NumPratica = ") +
        sqlTesto(NumPratica) +
        QStringLiteral(" AND Rendicontato = 'S' AND RideterPubbRicon Is Not Null ORDER BY IdAttivita"));
    for (; !rs->eof(); rs->moveNext()) {
        if (CampoInNumero(rs->field(u"RideterPubbRicon")) == 0) continue;
        ScriviRecordR1({QStringLiteral("V"), NumeroRecord(rs->field(u"IdAttivita")),
                        CampoRecordInTesto(rs->field(u"NumPratica")), ImportoRecord(rs->field(u"RideterPubbRicon")),
                        g_NumInstall},
                       true);
    }
    rs->close();
}
