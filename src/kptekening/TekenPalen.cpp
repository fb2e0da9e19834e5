// The pile layer: one symbol per support (a block of the pile-block file with its attributes, or the
// symbol drawn from strokes), the pile texts, the dimension points of the piles, and the pile legend.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "KpInvoerSteunpunten.h"
#include "KpBalkVelden.h"
#include "KpModel.h"
#include "Tekening.h"
#include "dazar_dxf.h"
#include "kplib_texts.h"
#include "kputl_num.h"

namespace {

bool IsLeeg(const std::string& s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
}

std::string VeldTekst(const char* p, size_t n) { return kplib::Cp1252ToUtf8(std::string_view(p, strnlen(p, n))); }

const SteunpuntType* TypeVan(const KpModel& m, int typeIndex)
{
    if (!m.g_pSteunpuntTypen || typeIndex < 0 || typeIndex >= m.g_pSteunpuntTypen->count)
        return nullptr;
    return KpRecord<SteunpuntType>(m.g_pSteunpuntTypen, typeIndex);
}

int TypeIndexVan(const Steunpunt& sp) { return sp.SupportTypeID < 2 ? 0 : sp.SupportTypeID - 1; }

double ReactieMax(const TekenJob& job, int i)
{
    return i >= 0 && i < static_cast<int>(job.reacties.size()) && job.reacties[static_cast<size_t>(i)].geldig
               ? job.reacties[static_cast<size_t>(i)].max
               : 0.0;
}
double ReactieMin(const TekenJob& job, int i)
{
    return i >= 0 && i < static_cast<int>(job.reacties.size()) && job.reacties[static_cast<size_t>(i)].geldig
               ? job.reacties[static_cast<size_t>(i)].min
               : 0.0;
}

std::string Fmt(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

}  // namespace

void PaalReactieTeksten(double max, double min, std::string* t1, std::string* t2)
{
    t1->clear();
    t2->clear();
    const double v = std::fabs(max) > std::fabs(min) ? max : min;
    if (std::fabs(v) < 1e-30)
        return;
    auto tekst = [](double x) { return Fmt(std::fabs(x) < 50 ? "%.1f" : "%.0f", x); };
    if (max > 0.01 && min < -0.01) {
        *t1 = tekst(max);
        *t2 = tekst(min);
    } else {
        *t1 = tekst(v);
    }
}

std::string PaalLabelTekst(bool metNummer, bool metNaam, const std::string& nummer, const std::string& naam)
{
    const bool naamLeeg = IsLeeg(naam);
    if (metNummer && metNaam && !naamLeeg)
        return nummer + ":" + naam;
    if (metNaam && !naamLeeg)
        return naam;
    return metNummer ? nummer : std::string();
}

double PaalAfmetingMm(const SteunpuntType& type)
{
    int mm = 0;
    GetPaalAfmeting(type, mm);
    return mm > 0 ? mm : 400.0;
}

std::string PaalTypeNaam(const SteunpuntType& type)
{
    int mm = 0;
    if (type.PileType == 1 && GetPaalAfmeting(type, mm) && mm > 0)
        return "Rond " + std::to_string(mm);
    return VeldTekst(type.PileSize, sizeof type.PileSize);
}

void DxfPaalInvoegen(TekenJob& job, const DxfTekenLaag& laag, int paalType, int standaardBlok, int standaardNummer,
                     const std::string& blokNaam, int typeIndex, const std::string& nummer, const std::string& naam,
                     const std::string& afhak, const std::string& reactie1, const std::string& reactie2, double x,
                     double y, double breedte, double hoogte, double schaal, double hoek)
{
    const DxfTekenBlok& kb = job.blok();
    std::string blok = standaardBlok ? GetPaalBlokNaam(paalType, standaardNummer) : blokNaam;
    if (blok.size() > 31)
        blok.resize(31);
    const double r = PaalRotatie(hoek);
    const bool label = kb.PaalNr || kb.Paalnamen;
    const std::string labelTekst = PaalLabelTekst(kb.PaalNr, kb.Paalnamen, nummer, naam);
    if (IsLeeg(blok) || !kpg_IsDxf(job.ctx)) {
        // The drawn symbol.
        bool rond = false;
        int n = 0;
        PaalSymboolKeuze(blok, paalType, typeIndex, &rond, &n);
        const double d = 500;  // the texts beside the symbol (mm)
        kpg_PolyPolyLine(job.ctx, PaalSymboolStreken(rond, n, breedte / 2, hoogte / 2), x, y, rond ? 0 : r, schaal);
        if (label)
            kpg_TextOut(job.ctx, x + d, y + d, 0, 1, labelTekst.c_str(), -1);
        if (kb.Afhaknivo)
            kpg_TextOut(job.ctx, x + d, y - d, 0, 1, afhak.c_str(), -1);
        if (kb.Reactie) {
            kpg_TextOut(job.ctx, x + d, y, 0, 1, reactie1.c_str(), -1);
            if (!reactie2.empty())
                kpg_TextOut(job.ctx, x + d, y - 0.6 * d, 0, 1, reactie2.c_str(), -1);
        }
        return;
    }
    // The blocks of the pile-block file are drawn for a pile of size 1 x 1: the insertion scales them to the
    // pile's size.
    kpg_SetDxfLayer(job.ctx, laag.lijnLaag.c_str());
    kpg_DxfInsBlock(job.ctx, blok.c_str(), x, y, breedte * schaal, hoogte * schaal, r);
    if (!(label || kb.Afhaknivo || kb.Reactie))
        return;
    // The text layer field names the layer of the label and, after a blank or ';', that of the others.
    std::string eerste, tweede;
    {
        const std::string& f = laag.tekstLaag;
        size_t a = f.find_first_not_of(" ;");
        size_t e = a == std::string::npos ? a : f.find_first_of(" ;", a);
        if (a != std::string::npos)
            eerste = f.substr(a, e == std::string::npos ? std::string::npos : e - a);
        if (e != std::string::npos) {
            a = f.find_first_not_of(" ;", e);
            if (a != std::string::npos) {
                const size_t e2 = f.find_first_of(" ;", a);
                tweede = f.substr(a, e2 == std::string::npos ? std::string::npos : e2 - a);
            }
        }
        if (eerste.empty())
            eerste = "0";
        if (tweede.empty())
            tweede = eerste;
    }
    ZetTekstHoogte(job, TekenSchaal(job.ctx, kb) * laag.tekstAfm);
    kpg_DxfAttStart(job.ctx);
    if (label) {
        kpg_SetTxtLayer(job.ctx, eerste.c_str());
        kpg_DxfAttrib(job.ctx, x + 500, y + 500, labelTekst.c_str(), "PAALNR", 0);
    }
    kpg_SetTxtLayer(job.ctx, tweede.c_str());
    if (kb.Afhaknivo)
        kpg_DxfAttrib(job.ctx, x + 500, y - 500, afhak.c_str(), "AFHAK", 0);
    if (kb.Reactie)
        kpg_DxfAttrib(job.ctx, x + 500, y, reactie1.c_str(), "FED", 0);
    kpg_DxfAttEnd(job.ctx);
    kpg_SetTxtLayer(job.ctx, laag.tekstLaag.c_str());
}

void VoegPaalMaatpuntenToe(TekenJob& job, double x, double y)
{
    VoorMaatlijnen(job, 2, [&](const MaatlijnLijn& l) {
        const double langs = l.Langs(x, y);
        if (std::fabs(l.Dwars(x, y)) <= 200 && langs >= -200 && langs <= l.L + 200)
            VoegMaatpuntToe(job, {l.n, static_cast<float>(langs)});
    });
}

void TekenPalen(TekenJob& job)
{
    KpModel& m = *job.m;
    const DxfTekenBlok& kb = job.blok();
    job.s = TekenSchaal(job.ctx, kb);
    const DxfTekenLaag& laag = job.t->lagen[kLaagPalen];
    SelecteerLaag(job, laag);
    kpg_Init_Ass(job.ctx, job.s * kb.Xpos, job.s * kb.Ypos, 0);
    const int n = m.g_pSteunpunten ? m.g_pSteunpunten->count : 0;
    const bool typen = m.g_pSteunpuntTypen && m.g_pSteunpuntTypen->count > 0;
    for (int i = 0; i < n; ++i) {
        if (job.Afgebroken())
            break;
        const Steunpunt& sp = *KpRecord<Steunpunt>(m.g_pSteunpunten, i);
        double hoek = 0;
        double bx1, by1, bx2, by2;
        if (Dxf_GetBalkEindpuntenMm(m, sp.BeamID - 1, &bx1, &by1, &bx2, &by2))
            hoek = BepaalHoekInGraden(bx2 - bx1, by2 - by1);
        double x = 0, y = 0;
        GetSteunpuntCoordinaten(m, i, x, y, 1);
        x *= 1000;
        y *= 1000;
        if (!std::isfinite(x) || !std::isfinite(y))
            continue;
        const int ti = TypeIndexVan(sp);
        const SteunpuntType* type = TypeVan(m, ti);
        if (!type && typen)
            type = TypeVan(m, 0);
        std::string r1, r2;
        if (kb.Reactie)
            PaalReactieTeksten(ReactieMax(job, i), ReactieMin(job, i), &r1, &r2);
        if (type) {
            const double A = PaalAfmetingMm(*type);
            DxfPaalInvoegen(job, laag, type->PileType, type->UseDefaultAcadBlock, type->DefaultAcadBlock,
                            VeldTekst(type->Block, sizeof type->Block), ti, std::to_string(i + 1),
                            VeldTekst(sp.Description, sizeof sp.Description),
                            VeldTekst(type->CutOffLevel, sizeof type->CutOffLevel), r1, r2, x, y, A, A, 1.0, hoek);
        }
        if (kb.Maatv)
            VoegPaalMaatpuntenToe(job, x, y);
    }
    kpg_Clr_Ass(job.ctx);
    job.Afgebroken();
}

void TekenHeirenvooi(TekenJob& job)
{
    KpModel& m = *job.m;
    const DxfTekenBlok& kb = job.blok();
    job.s = TekenSchaal(job.ctx, kb);
    const DxfTekenLaag& laag = job.t->lagen[kLaagHeirenvooi];
    SelecteerLaag(job, laag);
    kpg_Init_Ass(job.ctx, job.s * kb.XposHeir, job.s * kb.YposHeir, 0);
    struct Telling {
        int aantal = 0;
        double reactie = 0;
    };
    const int nTypen = m.g_pSteunpuntTypen ? m.g_pSteunpuntTypen->count : 0;
    const int n = m.g_pSteunpunten ? m.g_pSteunpunten->count : 0;
    std::vector<Telling> tel(static_cast<size_t>(std::max(nTypen, 1)));
    for (int i = 0; i < n; ++i) {
        const int t = TypeIndexVan(*KpRecord<Steunpunt>(m.g_pSteunpunten, i));
        if (t >= nTypen)
            continue;
        Telling& c = tel[static_cast<size_t>(t)];
        ++c.aantal;
        if (kb.ReactieInHeirenvooi)
            c.reactie = std::max({c.reactie, 0.0, ReactieMax(job, i)});
    }
    std::vector<int> gebruikt;
    for (int t = 0; t < nTypen; ++t)
        if (tel[static_cast<size_t>(t)].aantal > 0)
            gebruikt.push_back(t);
    const int u = static_cast<int>(gebruikt.size());
    if (u == 0) {
        kpg_Clr_Ass(job.ctx);
        job.Afgebroken();
        return;
    }
    auto T = [](int r) { return GetResTekst(nullptr, 7006, r); };
    double wh = 0;
    TekstAfm(job, "W", nullptr, &wh);
    const double rh = 2 * wh;
    const double H = (u + 1) * rh;
    auto cel = [&](int t, int k) -> std::string {
        const SteunpuntType& ty = *TypeVan(m, t);
        switch (k) {
        case 1: return PaalTypeNaam(ty);
        case 2: return VeldTekst(ty.DriveInLevel, sizeof ty.DriveInLevel);
        case 3: return VeldTekst(ty.CutOffLevel, sizeof ty.CutOffLevel);
        case 4: return std::to_string(tel[static_cast<size_t>(t)].aantal);
        case 5: return Fmt("%5.2f", ty.Length);
        case 6: return Fmt("%6.1f", ty.LoadingCapacity);
        case 7: return Fmt("%6.1f", tel[static_cast<size_t>(t)].reactie);
        default: return {};
        }
    };
    double cw[8] = {rh, 0, 0, 0, 0, 0, 0, 0};
    for (int t : gebruikt)
        for (int k = 1; k <= 7; ++k) {
            if (k == 7 && !kb.ReactieInHeirenvooi)
                continue;
            double w = 0;
            TekstAfm(job, cel(t, k), &w, nullptr);
            cw[k] = std::max(cw[k], 1.5 * w);
        }
    for (int k = 0; k <= 7; ++k)
        if (cw[k] >= 0.001) {
            double w = 0;
            TekstAfm(job, T(k + 1), &w, nullptr);
            cw[k] = std::max(cw[k], 1.5 * w);
        }
    double start[8], W = 0;
    for (int k = 0; k <= 7; ++k) {
        start[k] = W;
        if (cw[k] >= 0.001)
            W += cw[k];
    }
    for (int r = 0; r <= u + 1; ++r) {
        kpg_MoveTo(job.ctx, 0, r * rh);
        kpg_LineTo(job.ctx, W, r * rh);
    }
    kpg_MoveTo(job.ctx, 0, 0);
    kpg_LineTo(job.ctx, 0, H);
    for (int k = 0; k <= 7; ++k)
        if (cw[k] >= 0.001) {
            kpg_MoveTo(job.ctx, start[k] + cw[k], 0);
            kpg_LineTo(job.ctx, start[k] + cw[k], H);
        }
    kpg_TextOut(job.ctx, 0, (u + 1.5) * rh, 0, 3, T(0).c_str(), -1);
    for (int k = 0; k <= 7; ++k)
        if (cw[k] >= 0.001)
            kpg_TextOut(job.ctx, start[k] + cw[k] / 2, (u + 0.5) * rh, 0, 4, T(k + 1).c_str(), -1);
    double y = (u - 0.5) * rh;
    for (int t : gebruikt) {
        if (job.Afgebroken())
            break;
        const SteunpuntType& ty = *TypeVan(m, t);
        DxfPaalInvoegen(job, laag, ty.PileType, ty.UseDefaultAcadBlock, ty.DefaultAcadBlock,
                        VeldTekst(ty.Block, sizeof ty.Block), t, "", "", "", "", "", cw[0] / 2, y, 400, 400,
                        rh / 500, 0);
        ZetTekstHoogte(job, job.s * laag.tekstAfm);
        for (int k = 1; k <= 3; ++k)
            kpg_TextOut(job.ctx, start[k] + cw[k] / 2, y, 0, 4, cel(t, k).c_str(), -1);
        for (int k = 4; k <= 7; ++k) {
            std::string s;
            if (k == 4)
                s = cel(t, 4);
            else if (k == 5 && ty.Length > 0.001)
                s = cel(t, 5);
            else if (k == 6 && ty.LoadingCapacity > 0.001)
                s = cel(t, 6);
            else if (k == 7 && kb.ReactieInHeirenvooi)
                s = cel(t, 7);
            if (!s.empty() && cw[k] >= 0.001)
                kpg_TextOut(job.ctx, start[k] + cw[k] / 2 + cw[k] / 3, y, 0, 5, s.c_str(), -1);
        }
        y -= rh;
    }
    kpg_Clr_Ass(job.ctx);
    job.Afgebroken();
}
