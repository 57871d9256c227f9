#pragma once

// The limit of the indirect operating costs (CIF): 20 % of a base of
// recognised costs, to two decimals, halves to the even digit.
double LimiteCIF(double base);

// The recognised indirect costs meet a flat-rate limit: within a cent.
bool CIFAllineatoAlLimite(double costiIndiretti, double limite);
