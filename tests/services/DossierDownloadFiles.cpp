#include "DossierDownloadFiles.h"

#include "CourseLineBuilder.h"

QStringList recordAzienda(const QString& id, const QString& ip, const QString& codice, const QString& denominazione,
                          const QString& pubblico, const QString& allievi) {
    return {id,   ip,   codice,  "A", "900", denominazione, "0",  "",  "01234567890", "PI",   pubblico, "200", "1200",
            "01", "12", allievi, "A", "",    "10",          "18", "S", "2009/1234",   "2009", "0.5"};
}

QStringList recordSpesa(int id, int gruppo, int voce, int stato, const QString& parametro, const QString& ore) {
    return {QString::number(id),
            QString::number(gruppo),
            QString::number(voce),
            QString::number(stato),
            QString::number(id),
            parametro,
            "0",
            "1000",
            ore,
            "E"};
}

QList<FileDelloScarico> filePraticaScaricata(const QStringList& codifica) {
    RigaCorso corso(1001);
    for (int k = 0; k < 3; ++k) corso.set(14 + k, codifica.value(k) == "<null>" ? QString() : codifica.value(k));
    return {
        {"kl_oper.txt",
         {{"A", "417", "Ente San Giorgio", "EN", "L219", "10100", "Via Roma 1", "011", "5551234", "Rossi", "Ente",
           "123", "Banca", "Ag. 1", "Via Po 2"}}},
        {"kl_compo.txt", {{"A", "417", "1", "SE", "Sede centrale", "L219", "Via Roma 1"}}},
        {"kl_corsi.txt", {corso.fields()}},
        {"kl_spese.txt", {recordSpesa(1001, 2, 1), recordSpesa(1001, 35, 6, 18, "5", "4")}},
        {"kl_AziendeCorsi.txt", {recordAzienda("1001", "10.0.0.1", "55", "Alfa srl")}},
        {"kl_CodiceCUP.txt", {{"1001", "x", "y", "CUP0001"}}},
    };
}
