#include "rendiconto/TraineeReload.h"

#include "core/BlankTrim.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "rendiconto/RendFieldValues.h"
#include "rendiconto/RendLoaderShape.h"
#include "rendiconto/RendRowKeys.h"
#include "rendiconto/RendicontoGlobals.h"

namespace {

using rendiconto::Campi;

// The seventeen columns after the tax code, in the register's order.
void scriviAllievo(kl::Recordset& rs, const Campi& c, int lunghezzaNome) {
    rs.setField(u"Cognome", rendiconto::senzaSpazi(c[1]));
    const QString nome = senzaSpaziAgliEstremi(c[2]);
    rs.setField(u"Nome", kl::Variant(lunghezzaNome > 0 ? nome.left(lunghezzaNome) : nome));
    rendiconto::scriviNascitaESesso(rs, c);
    rs.setField(u"Nazionalita", rendiconto::testoS(c[8]));
    rs.setField(u"Cittadinanza", rendiconto::testoS(c[9]));
    rs.setField(u"ComuneRes", rendiconto::senzaSpazi(c[10]));
    rs.setField(u"EsteroRes", rendiconto::senzaSpazi(c[11]));
    rs.setField(u"CittaEsteraRes", rendiconto::testoS(c[12]));
    rs.setField(u"IndirRes", rendiconto::testoS(c[13]));
    rs.setField(u"CAPRes", rendiconto::testoS(c[14]));
    rs.setField(u"PrefRes", rendiconto::testoS(c[15]));
    rs.setField(u"TelRes",
                rendiconto::testoS(c[16] == QLatin1String("0000000000") ? QStringLiteral("00000000") : c[16]));
    rs.setField(u"ConsensoInternet", kl::Variant(senzaSpaziAgliEstremi(c[17]) == QLatin1String("S")));
}

}  // namespace

bool CaricaAnagrafeAllievi(ContestoCaricamentoRend& contesto, const OpzioniAnagrafeAllievi& opzioni) {
    return rendiconto::esegui(contesto, opzioni.nome, opzioni.ritenta, [&] {
        auto rs = g_dbKL5500->openRecordset(opzioni.tabella, kl::RecordsetType::Dynaset);
        rendiconto::Scorrimento modo;
        modo.didascalia = opzioni.didascalia;
        modo.dimensionaBarra = opzioni.dimensionaBarra;
        // The trainee of a line is found by the tax code among the rows
        // read once.
        rendiconto::RigheChiave righe(rendiconto::ColonneChiave{{}, {QStringLiteral("CodFiscale")}, {}});
        rendiconto::scorriFile(contesto, opzioni.nomeFile, modo, [&](const Campi& c) {
            const QString codFiscale = senzaSpaziAgliEstremi(c[0]);
            righe.scrivi(*rs, rendiconto::chiaveCriterio({}, {codFiscale}), [&](kl::Recordset& riga) {
                if (riga.editMode() == kl::EditMode::Add) {
                    if (opzioni.elencaNuovi)
                        g_ElencoAllieviNuovi += QStringLiteral("viduv allievo:  ") + senzaSpaziAgliEstremi(c[1]) +
                                                QStringLiteral(" - ") + senzaSpaziAgliEstremi(c[2]) +
                                                QStringLiteral(" - ") + codFiscale + kACapo;
                    riga.setField(u"CodFiscale", kl::Variant(codFiscale));
                }
                scriviAllievo(riga, c, opzioni.lunghezzaNome);
            });
        });
        rs->close();
        return true;
    });
}

namespace {

OpzioniAnagrafeAllievi opzioniRenAnag(const QString& nome) {
    OpzioniAnagrafeAllievi opzioni;
    opzioni.nome = nome;
    opzioni.nomeFile = QStringLiteral("RenAnag.tx1");
    opzioni.didascalia = QStringLiteral("Caricamento RenAnag.tx1  -  Caricamento Allievi");
    opzioni.lunghezzaNome = 25;
    return opzioni;
}

}  // namespace

bool CaricaAnag(ContestoCaricamentoRend& contesto) {
    OpzioniAnagrafeAllievi opzioni = opzioniRenAnag(QStringLiteral("CaricaAnag"));
    opzioni.ritenta = {rendiconto::RitentaInDebug::Prova::RigaDiComando,
                       rendiconto::RitentaInDebug::Messaggio::Descrizione};
    return CaricaAnagrafeAllievi(contesto, opzioni);
}

bool CaricaAnagAllievi(ContestoCaricamentoRend& contesto) {
    OpzioniAnagrafeAllievi opzioni = opzioniRenAnag(QStringLiteral("CaricaAnagAllievi"));
    opzioni.elencaNuovi = true;
    return CaricaAnagrafeAllievi(contesto, opzioni);
}
