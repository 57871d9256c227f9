#pragma once

// What a print window lends the prints it starts while they run: the
// screen pointer and its wait panel. The window implements it; tests record
// it.
class AttesaStampa {
public:
    virtual ~AttesaStampa() = default;
    // The screen pointer: hourglass (true) or normal (false).
    virtual void Clessidra(bool attesa) = 0;
    // The window's wait panel (PanAttesa of the print-and-send window)
    // shown (true) or hidden (false).
    virtual void PannelloAttesa(bool visibile) = 0;
};

// A window without a wait panel of its own: only the pointer changes
// (PuntatoreAttesa, PuntatoreNormale).
class SoloPuntatore : public AttesaStampa {
public:
    void Clessidra(bool attesa) override;
    void PannelloAttesa(bool) override {}
};
