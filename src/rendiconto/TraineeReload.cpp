#include "rendiconto/TraineeReload.h"

#include "core/BlankTrim.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "rendiconto/LineFields.h"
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
          residenza(rs),
          consensoInternet(rs.fieldIndex(u"ConsensoInternet")) {}
    int codFiscale, cognome, nome;
    rendiconto::ColonneNascita nascita;
    int nazionalita, cittadinanza;
    rendiconto::ColonneResidenza residenza;
    int consensoInternet;
};

// A line's trainee, every field read by its reader before anything is
// written: a field refused raises ErroreCampoDiRisposta naming the field,
// the file and the service.
struct Allievo {
    QString codFiscale, cognome, nome;  // the first name whole
    rendiconto::NascitaESesso nascita;
    kl::Variant nazionalita, cittadinanza;
    rendiconto::Residenza residenza;
    bool consensoInternet = false;
};

// The texts by the size of their columns in `rs`, so that none is cut.
Allievo leggiAllievo(const CampiDiRiga& campi, const kl::Recordset& rs, const ColonneAllievo& col, int lunghezzaNome) {
    const auto misura = [&](int colonna) { return rendiconto::misuraTesto(rs, colonna); };
    Allievo a;
    a.codFiscale = campi.senzaSpazi(1, QStringLiteral("CodFiscale"), misura(col.codFiscale), /*richiesto=*/true);
    a.cognome = campi.senzaSpazi(2, QStringLiteral("Cognome"), misura(col.cognome));
    // The final report's load cuts the first name to its first characters:
    // the whole of it is read all the same, and listed whole.
    a.nome = campi.senzaSpazi(3, QStringLiteral("Nome"), lunghezzaNome > 0 ? -1 : misura(col.nome));
    a.nascita = rendiconto::leggiNascitaESesso(campi, rs, col.nascita);
    a.nazionalita = campi.testoS(9, QStringLiteral("Nazionalita"), misura(col.nazionalita));
    a.cittadinanza = campi.testoS(10, QStringLiteral("Cittadinanza"), misura(col.cittadinanza));
    a.residenza = rendiconto::leggiResidenza(campi, rs, col.residenza, 11, /*dieciZeri=*/true);
    // A one-letter flag: "S" is the consent, anything else its absence.
    a.consensoInternet = campi.senzaSpazi(18, QStringLiteral("ConsensoInternet"), 1) == QLatin1String("S");
    return a;
}

// The seventeen columns after the tax code, in the register's order.
void scriviAllievo(kl::Recordset& rs, const ColonneAllievo& col, const Allievo& a, int lunghezzaNome) {
    rs.setField(col.cognome, kl::Variant(a.cognome));
    rs.setField(col.nome, kl::Variant(lunghezzaNome > 0 ? a.nome.left(lunghezzaNome) : a.nome));
    rendiconto::scriviNascitaESesso(rs, col.nascita, a.nascita);
    rs.setField(col.nazionalita, a.nazionalita);
    rs.setField(col.cittadinanza, a.cittadinanza);
    rendiconto::scriviResidenza(rs, col.residenza, a.residenza);
    rs.setField(col.consensoInternet, kl::Variant(a.consensoInternet));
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
            const Allievo allievo = leggiAllievo(CampiDiRiga(c, opzioni.nomeFile, ServizioDelFile(opzioni.nomeFile)),
                                                 *rs, colonne, opzioni.lunghezzaNome);
            righe.scrivi(
                *rs, rendiconto::chiaveCriterio({}, {allievo.codFiscale}),
                [&](kl::Recordset& riga) {
                    if (riga.editMode() == kl::EditMode::Add) {
                        if (opzioni.elencaNuovi)
                            g_ElencoAllieviNuovi += QStringLiteral("viduv allievo:  ") + allievo.cognome +
                                                    QStringLiteral(" - ") + allievo.nome + QStringLiteral(" - ") +
                                                    allievo.codFiscale + kACapo;
                        riga.setField(colonne.codFiscale, kl::Variant(allievo.codFiscale));
                    }
                    scriviAllievo(riga, colonne, allievo, opzioni.lunghezzaNome);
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
