#pragma once

#include "receipts/ReceiptsHold.h"

#include <QString>

// Lets the hold of a download go when the scope of its run ends, however it
// ends.
class RilascioAFineScarico {
public:
    explicit RilascioAFineScarico(PresaEsclusivaVX7310& tenuta) : tenuta_(tenuta) {}
    ~RilascioAFineScarico() { tenuta_.rilascia(); }
    RilascioAFineScarico(const RilascioAFineScarico&) = delete;
    RilascioAFineScarico& operator=(const RilascioAFineScarico&) = delete;

private:
    PresaEsclusivaVX7310& tenuta_;
};

// The confirmation of a download that replaces a dossier's data in both
// databases and its exclusive access, as both downloads ask them: the
// question titled `titolo` (Yes/No, no icon) whose first two lines are
// `prima` and `seconda`, then the lines both downloads share (the quote shares of the receipts database removed too,
// the copies of KL5500.mdb and TenutaDoc.mdb, nobody else connected, "Proseguire?"); after Yes the access check
// (VerificaAperturaDB, which tells the user when others are connected), followed on a refusal by "Accesso a VX7310 non
// esclusivo". True with `tenuta` holding the file; false, nothing held,
// after No or a refusal.
bool ConfermaScaricoEsclusivo(const QString& titolo, const QString& prima, const QString& seconda,
                              PresaEsclusivaVX7310& tenuta);

// The refusal of an exclusive access to the receipts database, in the
// words of those downloads: "Altri utenti sono connessi agli archivi di
// VX7310. E' necessario farli disconnettere prima di rieseguire
// l'operazione."
QString TestoAccessoNonEsclusivo();
// Its title, "Accesso a VX7310 non esclusivo".
QString TitoloAccessoNonEsclusivo();
