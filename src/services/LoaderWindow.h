#pragma once

#include <QString>
#include <array>
#include <span>

// The window that shows the progress of the loaders of downloaded files and
// carries their state from one loader to the next within one load. The
// start-up window Avvio is it in the program; tests use a recording one.
class FinestraCaricamento {
public:
    static constexpr int kNumCampiScarico = 51;

    virtual ~FinestraCaricamento() = default;

    // lblFile, lblTabe, lblNRec: each is repainted at once, without yielding
    // to the message loop.
    virtual void mostraFile(const QString& testo) = 0;
    virtual void mostraTabella(const QString& testo) = 0;
    virtual void mostraRecord(const QString& testo) = 0;
    // pbCaricaDB.
    virtual void impostaIntervalloBarra(int minimo, int massimo) = 0;
    virtual void impostaValoreBarra(int valore) = 0;
    virtual int valoreBarra() const = 0;
    virtual int massimoBarra() const = 0;
    // Panel_Attesa ("Controllo dati in corso...") shown or hidden.
    virtual void mostraAttesa(bool visibile) = 0;
    // The window shown (not modally) as the decoding-table load's progress
    // window: its caption, the title label lblTitolo and the message label
    // reading "Attendere ....".
    virtual void mostraComeAvanzamento(const QString& caption, const QString& titolo) = 0;
    // The hourglass mouse pointer while true.
    virtual void mostraCursoreAttesa(bool attesa) = 0;

    // The fields of the record line last split by ScomponiRecordScarico:
    // field k of the line is entry k - 1.
    std::array<QString, kNumCampiScarico> CampiScarico;
    // The failure text of the last loader that failed, shown by the driver.
    QString ErroreCaricamento;
    // Set by the course loader, read by the driver.
    bool RendicontoGiaCompilato = false;
    bool RiconosciutoGiaCompilato = false;
    bool PraticaGiaTrasmessa = false;
    // From the course loader to the approved-expense loader: the dossier was
    // moved to management year 2007, and its number.
    bool PraticaRibaltata = false;
    QString PraticaInAggiornamento;
};

// A loader window that shows nothing and only keeps the bar's figures, for
// runs with no window of their own (the final-report window's reload, the
// benchmarks and fuzz targets).
class FinestraCaricamentoMuta : public FinestraCaricamento {
public:
    void mostraFile(const QString&) override {}
    void mostraTabella(const QString&) override {}
    void mostraRecord(const QString&) override {}
    void impostaIntervalloBarra(int, int massimo) override { massimo_ = massimo; }
    void impostaValoreBarra(int valore) override { valore_ = valore; }
    int valoreBarra() const override { return valore_; }
    int massimoBarra() const override { return massimo_; }
    void mostraAttesa(bool) override {}
    void mostraComeAvanzamento(const QString&, const QString&) override {}
    void mostraCursoreAttesa(bool) override {}

private:
    int massimo_ = 0;
    int valore_ = 0;
};

// Splits a downloaded record line into CampiScarico: the entries are
// emptied, then from the character after the opening "#" each field runs to
// the next "#" and the two characters after it are skipped. An empty line
// leaves every entry empty; "sharp" is not turned back into "#".
// Raises AppError 9 for a 52nd field, 6 (overflow) for a last field not
// closed by "#" and for a line longer than 32 767 characters.
void ScomponiRecordScarico(FinestraCaricamento& finestra, QStringView riga);

// The same cutting rules into any array of fields: `campi` is emptied, then
// entry k - 1 gets field k. A field past the array's last entry raises 9;
// with `scartaVuotiOltre` an empty one (its first character the closing
// "#") is dropped instead, and only a non-empty one raises 9. `nome` names
// the reader in the error.
void ScomponiRecordInCampi(std::span<QString> campi, QStringView riga, bool scartaVuotiOltre, const QString& nome);

// The number of lines of the file (a last line without a line end counts);
// 0 when the file does not exist.
qint64 ContaRigheFile(const QString& percorso);

// Sets pbCaricaDB to 0 in the range 0 .. the lines of the files of the named
// list in the program folder ("AggTabel": the twenty decoding files;
// "InstallaAggiorna": the seven files of a dossier load); missing files
// count 0, any other name gives 0. A total past the bar's range is held at
// its largest value.
void ImpostaBarraCaricamento(FinestraCaricamento& finestra, const QString& nomeLista);
