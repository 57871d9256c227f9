#pragma once

#include <QString>
#include <QStringList>
#include <array>

// What the loaders of the final-report files show while they run: the
// final-report window's step caption (LblInf2), progress bar (PrgBar) and
// wait panel (PanAttesa). The window implements it; tests record it.
class AvanzamentoRendiconto {
public:
    virtual ~AvanzamentoRendiconto() = default;

    // LblInf2's caption.
    virtual void impostaDidascalia(const QString& testo) = 0;
    // PrgBar's maximum and value.
    virtual void impostaMassimo(int massimo) = 0;
    virtual void impostaValore(int valore) = 0;
    virtual int massimo() const = 0;
    virtual int valore() const = 0;
    // PanAttesa repainted at once, without yielding to the message loop.
    virtual void ridisegnaAttesa() = 0;
};

// A progress that shows nothing and only keeps the bar's figures, for runs
// with no final-report window (fuzz targets, benchmarks, tests of the
// loaders).
class AvanzamentoRendicontoMuto : public AvanzamentoRendiconto {
public:
    void impostaDidascalia(const QString&) override {}
    void impostaMassimo(int massimo) override { massimo_ = massimo; }
    void impostaValore(int valore) override { valore_ = valore; }
    int massimo() const override { return massimo_; }
    int valore() const override { return valore_; }
    void ridisegnaAttesa() override {}

private:
    int massimo_ = 0;
    int valore_ = 0;
};

// The state the final-report window carries from one loader to the next
// within one load, and after it.
class ContestoCaricamentoRend {
public:
    static constexpr int kNumCampiRecordRend = 61;

    explicit ContestoCaricamentoRend(AvanzamentoRendiconto& avanzamento) : avanzamento(avanzamento) {}

    AvanzamentoRendiconto& avanzamento;
    // The fields of the record line last split by ScomponiRecordRendiconti:
    // field k of the line is entry k - 1.
    std::array<QString, kNumCampiRecordRend> CampiRecordRend;
    // The failure text of the last loader that failed, shown by the driver.
    QString ErroreCaricamento;
    // The enrolments whose presence hours changed (CaricaStringaIscriOre):
    // lines ended by CR LF.
    QString ElencoOrePresenzaVariate;
    // The dossiers met by the course reload whose final report was already
    // transmitted (their activities were left unchanged), each once, in the
    // order met: the driver tells the user once after a successful load.
    QStringList PraticheGiaTrasmesse;
};
