#pragma once

#include "rendiconto/RendLoaderShape.h"

#include <QString>

#include <functional>

class AttesaScarico;
class ContestoCaricamentoRend;
namespace kl {
class Recordset;
}

// The frame of the transmitted consuntivo's loaders that read their record
// file line by line without a progress bar (the header, the courses and
// the consuntivo by macro-item).
struct OpzioniRecordR140 {
    // The failure label: "CaricaCorsiR140" gives "CaricaCorsiR140 - " +
    // number + " - " + description.
    QString etichetta;
    // Only the first line is read; an empty file is an error (62).
    bool soloPrimaRiga = false;
};

// Opens `tabella` of g_dbKL5500 (a dynaset) and the file `nomeFile` of the
// program folder (a missing one is 53), then for each line, trimmed of its
// blanks and split by ScomponiRecordRendiconti: `record` on the table and
// the fields. `record` false ends the load there with false (it has set
// ErroreCaricamento). After at least one record the wait panel shows
// "Controllo dati in corso..." and stays shown. An error is false with the
// label's text; in the "DEBUG" run mode "RESUME" is offered first and the
// load runs again (bounded). The load is one transaction of g_dbKL5500.
bool CaricaRecordR140(ContestoCaricamentoRend& contesto, const QString& nomeFile, const QString& tabella,
                      const OpzioniRecordR140& opzioni, AttesaScarico* attesa,
                      const std::function<bool(kl::Recordset& rs, const rendiconto::Campi& campi)>& record);
