#pragma once

// The place of the province logo on the main menu, in twips: the logo of
// natural size width x height (twips) fitted inside 1515 x 1365 keeping its
// proportions, its right edge at 9150 and centred in the band 1290-2655.
// Every computed length is rounded to the nearest integer, a half to the
// even one, in single precision.
struct PosizioneLogo {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

PosizioneLogo AdattaLogo(double larghezza, double altezza);
