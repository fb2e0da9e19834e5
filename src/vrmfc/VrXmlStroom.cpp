// An XML text written as it is made (see VrXmlStroom.h).
#include "VrXmlStroom.h"

void VrXmlStroom::inspringen(std::size_t niveau) {
    for (std::size_t i = 0; i < niveau; ++i) w_ << "  ";
}

void VrXmlStroom::Begin(std::string_view naam) {
    if (starttagOpen_) w_ << ">\n";
    inspringen(static_cast<std::size_t>(diepte_) + open_.size());
    w_ << '<' << naam;
    open_.emplace_back(naam);
    starttagOpen_ = true;
}

void VrXmlStroom::Tekst(VR_TekstSchrijver& w, std::string_view waarde) {
    // Every character below 32 as a two-digit reference, and the three that would end or break the value.
    std::size_t van = 0;
    for (std::size_t i = 0; i < waarde.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(waarde[i]);
        if (c >= 32 && c != '"' && c != '&' && c != '<') continue;
        w << waarde.substr(van, i - van);
        van = i + 1;
        if (c == 0) return;
        if (c == '"') w << "&quot;";
        else if (c == '&') w << "&amp;";
        else if (c == '<') w << "&lt;";
        else w << "&#" << static_cast<char>('0' + c / 10) << static_cast<char>('0' + c % 10) << ';';
    }
    w << waarde.substr(van);
}

void VrXmlStroom::Attribuut(std::string_view naam, std::string_view waarde) {
    w_ << ' ' << naam << "=\"";
    Tekst(w_, waarde);
    w_ << '"';
}

void VrXmlStroom::Attribuut(std::string_view naam, int64_t waarde) { w_ << ' ' << naam << "=\"" << waarde << '"'; }

void VrXmlStroom::AttribuutGetal(std::string_view naam, double waarde) {
    w_ << ' ' << naam << "=\"" << VR_Kortst{waarde} << '"';
}

void VrXmlStroom::Eind() {
    if (open_.empty()) return;
    if (starttagOpen_) {
        w_ << " />\n";
    } else {
        inspringen(static_cast<std::size_t>(diepte_) + open_.size() - 1);
        w_ << "</" << open_.back() << ">\n";
    }
    open_.pop_back();
    starttagOpen_ = false;
}
