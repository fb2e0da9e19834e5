// The profile list file of the optimisation (see StaalProfielLijst.h).
#include "StaalProfielLijst.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "kplib_msgbox.h"
#include "kplib_texts.h"

namespace {

bool GelijkZonderHoofdletters(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

void Melding(void* venster, const char* titel, const std::string& pad) {
    VrMessageBoxRegular(venster, pad.c_str(), titel, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

bool Optim_LeesRegel(std::string& regel, int grootte, std::FILE* f) {
    regel.clear();
    if (!f || grootte < 2) return false;
    int c = 0;
    bool iets = false;
    while (static_cast<int>(regel.size()) < grootte - 1 && (c = std::fgetc(f)) != EOF) {
        iets = true;
        regel.push_back(static_cast<char>(c));
        if (c == '\n') break;
    }
    if (!iets) return false;
    if (!regel.empty() && regel.back() == '\n') regel.pop_back();
    if (!regel.empty() && regel.back() == '\r') regel.pop_back();
    return true;
}

bool ProfielLijst_Schrijf(const std::string& pad, const std::vector<std::string>& namen, void* venster) {
    std::FILE* f = std::fopen(pad.c_str(), "wb");
    if (!f) {
        Melding(venster, "Unable to create:", pad);
        return false;
    }
    std::string tekst = std::string(kProfielLijstKop) + "\r\n" + kProfielLijstVersie + "\r\n";
    for (const std::string& n : namen) tekst += kplib::Utf8ToCp1252(n) + "\r\n";
    const bool ok = std::fwrite(tekst.data(), 1, tekst.size(), f) == tekst.size();
    return std::fclose(f) == 0 && ok;
}

bool ProfielLijst_Lees(const std::string& pad, std::vector<std::string>& namen, void* venster) {
    namen.clear();
    std::FILE* f = std::fopen(pad.c_str(), "rb");
    if (!f) {
        Melding(venster, "Unable to open:", pad);
        return false;
    }
    std::string regel;
    bool ok = Optim_LeesRegel(regel, 256, f) && GelijkZonderHoofdletters(regel, kProfielLijstKop) &&
              Optim_LeesRegel(regel, 256, f);
    while (ok && Optim_LeesRegel(regel, 256, f)) {
        const std::size_t a = regel.find_first_not_of(' ');
        if (a == std::string::npos || regel[a] == '!') continue;
        namen.push_back(kplib::Cp1252ToUtf8(regel));
    }
    std::fclose(f);
    if (!ok) namen.clear();
    return ok;
}

std::vector<bool> ProfielLijst_Selectie(const std::vector<std::string>& items, const std::vector<std::string>& namen) {
    std::vector<bool> s(items.size(), false);
    for (const std::string& n : namen)
        for (std::size_t i = 0; i < items.size(); ++i)
            if (GelijkZonderHoofdletters(items[i], n)) {
                s[i] = true;
                break;
            }
    return s;
}

int Optim_AantalUitTekst(const std::string& tekst) {
    std::size_t a = tekst.find_first_not_of(" \t");
    unsigned long long n = 0;
    if (a != std::string::npos) {
        const auto r = std::from_chars(tekst.data() + a, tekst.data() + tekst.size(), n);
        if (r.ec != std::errc()) n = 0;
    }
    return static_cast<int>(std::clamp<unsigned long long>(n < 2 ? 2 : n, 2, 25));
}
