#include "calc/ClientCompanyShareState.h"

#include "platform/db/Recordset.h"

double g_TotQuotePrivateCommittenti = 0;
QString g_CriteriPeriodo;

ModuloQuoteCommittenti::ModuloQuoteCommittenti() = default;
ModuloQuoteCommittenti::~ModuloQuoteCommittenti() = default;

ModuloQuoteCommittenti& moduloQuote() {
    static ModuloQuoteCommittenti modulo;
    return modulo;
}

void reimpostaModuloQuote() {
    ModuloQuoteCommittenti& m = moduloQuote();
    if (m.g_rsQuote && m.g_rsQuote->isOpen()) m.g_rsQuote->close();
    m.g_rsQuote.reset();
    m.VettQuoteConsuntivo.clear();
    m.VettQuoteCommittenti.clear();
    m.VettQuoteCommittentiCoeff.clear();
    m.g_TotQuotePrivate = 0;
    m.g_TotQuotePrivateCoeff = 0;
    g_TotQuotePrivateCommittenti = 0;
    g_CriteriPeriodo.clear();
}
