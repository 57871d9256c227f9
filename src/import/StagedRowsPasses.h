#pragma once

#include "import/ImportSession.h"
#include "import/StagedRows.h"
#include "platform/base/AppError.h"

#include <QList>
#include <QString>

#include <functional>
#include <utility>

// The state one call of the checks shares between its passes
// (StagedRowsCheck.h), and the passes themselves.
struct ControlloInCorso {
    Importazione& imp;
    QString percorsoFile;
    QString fileLog;
    // Rejected rows so far: 2 when the log existed at the start (the
    // question was asked, or need not be), so that it is asked at most once.
    int rifiutate = 0;
    // "Sì, tutti" was answered: no later row of this call is asked.
    bool sovrascriviTutti = false;
    // The staged expense rows as pass 1 read them, with the codes and
    // amounts passes 1 and 2 wrote (pass 3 takes them from here), and the
    // staged activity values as pass 2 read them, each with the
    // CodiceErrore it left them (pass 4 takes them from here): the passes
    // write no other column of theirs.
    QList<RigaInAppoggio> speseControllate = {};
    QList<std::pair<RigaInAppoggio, kl::Variant>> valoriControllati = {};

    // Runs one row's work; an error is shown and, in the "DEBUG" run mode,
    // the work is tried again on request. An error that stays leaves as
    // ControlliInterrotti.
    void riga(const std::function<void()>& lavoro);
    // Appends a rejected row's entry to the log and counts it.
    void rifiuta(const QString& voce);
    // The question after each row of the transfer: False when the user
    // stops the import at the first rejected row.
    bool continua();
};

// The error that stopped the checks.
struct ControlliInterrotti {
    kl::AppError errore;
};

// Pass 1: the codes of the staged expense rows (ExpenseRowChecks.cpp).
void ControllaSpeseInAppoggio(ControlloInCorso& controllo);
// Pass 2: the codes of the staged activity values (ActivityValueChecks.cpp).
void ControllaValoriInAppoggio(ControlloInCorso& controllo);
// Passes 3 and 4 (RowTransfer.cpp): False when the user stopped the import.
bool TrasferisciSpese(ControlloInCorso& controllo);
bool TrasferisciValori(ControlloInCorso& controllo);
