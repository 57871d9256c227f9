#pragma once

#include "platform/base/Variant.h"

#include <QString>

#include <memory>

namespace kl {
class Recordset;
}

// The bank account of section 3 (ContIntCC, ContNumCC, ContDesBanca,
// ContAge, ContIndirAge), in that order.
struct ContoVersamento {
    QString ContIntCC;
    QString ContNumCC;
    QString ContDesBanca;
    QString ContAge;
    QString ContIndirAge;
};

// The current operator's default account (Operatore's ContIntCCSL ...
// ContIndirAgeSL of g_GrupOpe, g_Operatore); Null columns, and a missing
// operator row, give empty texts.
ContoVersamento ContoPredefinitoOperatore();

// Sections 3 and 4 of the working context's dossier (the Rendiconti row of
// g_GrupOpe, g_Operatore, g_AnnGest, g_NumPratica), held from construction
// to save as the section 3-4 window keeps it while it is open. Database
// errors reach the caller.
class SezioneVersamento {
public:
    SezioneVersamento();
    ~SezioneVersamento();

    // False while ContIntCC is Null (never saved) or the dossier has no row.
    bool contoInserito() const;
    ContoVersamento conto() const;
    // TotaleAnticipi and TotaleAnticipiEuro; Null while none was entered.
    kl::Variant anticipiLire() const;
    kl::Variant anticipiEuro() const;

    // Writes the account as given and the two advances (Null for none), in
    // one transaction. AppError 3021 when the dossier has no Rendiconti row.
    void salva(const ContoVersamento& conto, const kl::Variant& lire, const kl::Variant& euro);

private:
    kl::Variant campo(const char16_t* nome) const;

    std::unique_ptr<kl::Recordset> riga_;
};

// The advance boxes' conversions (1 euro = 1936.27 lire), on the texts the
// boxes show in the Italian form: the euro of a lire amount formatted
// "##,###,##0.00", the lire of a euro amount rounded to whole lire and
// formatted "###,###,###,##0". Both texts must be numbers.
QString AnticipiInEuro(const QString& lire);
QString AnticipiInLire(const QString& euro);
