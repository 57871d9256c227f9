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

// The seventeen columns after the tax code, found once by name for all the
// lines (-1 for a column the register lacks: writing it raises 3265, as its
// name would).
struct ColonneAllievo {
    explicit ColonneAllievo(const kl::Recordset& rs)
        : codFiscale(rs.fieldIndex(u"CodFiscale")),
          cognome(rs.fieldIndex(u"Cognome")),
          nome(rs.fieldIndex(u"Nome")),
          nascita(rs),
          nazionalita(rs.fieldIndex(u"Nazionalita")),
          cittadinanza(rs.fieldIndex(u"Cittadinanza")),
          comuneRes(rs.fieldIndex(u"ComuneRes")),
          esteroRes(rs.fieldIndex(u"EsteroRes")),
          cittaEsteraRes(rs.fieldIndex(u"CittaEsteraRes")),
          indirRes(rs.fieldIndex(u"IndirRes")),
          capRes(rs.fieldIndex(u"CAPRes")),
          prefRes(rs.fieldIndex(u"PrefRes")),
          telRes(rs.fieldIndex(u"TelRes")),
          consensoInternet(rs.fieldIndex(u"ConsensoInternet")) {}
    int codFiscale, cognome, nome;
    rendiconto::ColonneNascita nascita;
    int nazionalita, cittadinanza, comuneRes, esteroRes, cittaEsteraRes, indirRes, capRes, prefRes, telRes,
        consensoInternet;
};

// The seventeen columns after the tax code, in the register's order.
void scriviAllievo(kl::Recordset& rs, const ColonneAllievo& col, const Campi& c, int lunghezzaNome) {
    rs.setField(col.cognome, rendiconto::senzaSpazi(c[1]));
    const QString nome = senzaSpaziAgliEstremi(c[2]);
    rs.setField(col.nome, kl::Variant(lunghezzaNome > 0 ? nome.left(lunghezzaNome) : nome));
    rendiconto::scriviNascitaESesso(rs, col.nascita, c);
    rs.setField(col.nazionalita, rendiconto::testoS(c[8]));
    rs.setField(col.cittadinanza, rendiconto::testoS(c[9]));
    rs.setField(col.comuneRes, rendiconto::senzaSpazi(c[10]));
    rs.setField(col.esteroRes, rendiconto::senzaSpazi(c[11]));
    rs.setField(col.cittaEsteraRes, rendiconto::testoS(c[12]));
    rs.setField(col.indirRes, rendiconto::testoS(c[13]));
    rs.setField(col.capRes, rendiconto::testoS(c[14]));
    rs.setField(col.prefRes, rendiconto::testoS(c[15]));
    rs.setField(col.telRes,
                rendiconto::testoS(c[16] == QLatin1String("0000000000") ? QStringLiteral("00000000") : c[16]));
    rs.setField(col.consensoInternet, kl::Variant(senzaSpaziAgliEstremi(c[17]) == QLatin1String("S")));
}

}  // namespace

bool CaricaAnagrafeAllievi(ContestoCaricamentoRend& contesto, const OpzioniAnagrafeAllievi& opzioni) {
    return rendiconto::esegui(contesto, opzioni.nome, opzioni.ritenta, [&] {
        auto rs = g_dbKL5500->openRecordset(opzioni.tabella, kl::RecordsetType::Dynaset);
        const ColonneAllievo colonne(*rs);
        rendiconto::Scorrimento modo;
        modo.didascalia = opzioni.didascalia;
        modo.dimensionaBarra = opzioni.dimensionaBarra;
        // The trainee of a line is found by the tax code among the rows
        // read once.
        rendiconto::RigheChiave righe(rendiconto::ColonneChiave{{}, {QStringLiteral("CodFiscale")}, {}});
        // An added trainee is told under the line's key, as its tax code is
        // written as the key has it.
        rendiconto::scorriFile(contesto, opzioni.nomeFile, modo, [&](const Campi& c) {
            const QString codFiscale = senzaSpaziAgliEstremi(c[0]);
            righe.scrivi(
                *rs, rendiconto::chiaveCriterio({}, {codFiscale}),
                [&](kl::Recordset& riga) {
                    if (riga.editMode() == kl::EditMode::Add) {
                        if (opzioni.elencaNuovi)
                            g_ElencoAllieviNuovi += QStringLiteral("viduv allievo:  ") + senzaSpaziAgliEstremi(c[1]) +
                                                    QStringLiteral(" - ") + senzaSpaziAgliEstremi(c[2]) +
                                                    QStringLiteral(" - ") + codFiscale + kACapo;
                        riga.setField(colonne.codFiscale, kl::Variant(codFiscale));
                    }
                    scriviAllievo(riga, colonne, c, opzioni.lunghezzaNome);
                },
                /*scritta=*/true);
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
