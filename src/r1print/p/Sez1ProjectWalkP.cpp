#include "r1print/p/Sez1ProjectWalkP.h"

#include "r1print/p/PFormState.h"

#include "r1print/kit/R1PagePrimitives.h"

#include "core/DossierMacroCourses.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"

namespace {

qint32 idAttivita(const kl::Recordset& rs) { return kl::CLng(rs.field(u"IDAttivita")); }

// The pages of the project at the current row of rsProgetti.
void progetto(StatoStampaR1P& s, const PaginaProgettoP& pagina) {
    if (EsistonoMacrocorsi()) {
        s.apriMacrocorsi();
        for (; !s.rsMacrocorsi->eof(); s.rsMacrocorsi->moveNext()) {
            s.apriCorsiMacrocorso(true);
            for (; !s.rsCorsiMacrocorso->eof(); s.rsCorsiMacrocorso->moveNext())
                pagina(s, idAttivita(*s.rsCorsiMacrocorso), QStringLiteral("C"));
            pagina(s, idAttivita(*s.rsMacrocorsi), QStringLiteral("M"));
        }
        s.rsMacrocorsi.reset();
    } else {
        s.apriCorsiMacrocorso(false);
        for (; !s.rsCorsiMacrocorso->eof(); s.rsCorsiMacrocorso->moveNext())
            pagina(s, idAttivita(*s.rsCorsiMacrocorso), QStringLiteral("C"));
    }
    s.rsCorsiMacrocorso.reset();
    pagina(s, idAttivita(*s.rsProgetti), QStringLiteral("P"));
}

}  // namespace

bool StampaSez1Progetti(StatoStampaR1P& stato, const PaginaProgettoP& pagina) {
    stato.apriProgetti();
    kl::Recordset& progetti = *stato.rsProgetti;
    if (progetti.eof()) {
        stato.rsProgetti.reset();
        return false;
    }
    progetti.moveLast();
    const int righe = progetti.recordCount();
    progetti.moveFirst();
    for (int posizione = 0; !progetti.eof(); ++posizione) {
        AggiornaAvanzamento(stato, posizione * 100 / righe);
        progetto(stato, pagina);
        progetti.moveNext();
    }
    stato.rsProgetti.reset();
    return true;
}
