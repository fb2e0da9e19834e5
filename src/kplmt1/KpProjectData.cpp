// Project data beside the model tables: defaults and little-endian access to the byte images.
#include "KpProjectData.h"

#include "CVrArchive.h"

int16_t KpImgI16(const uint8_t* img, int off) { return VrGetI16(img + off); }
int32_t KpImgI32(const uint8_t* img, int off) { return VrGetI32(img + off); }
float KpImgF32(const uint8_t* img, int off) { return VrGetF32(img + off); }
double KpImgF64(const uint8_t* img, int off) { return VrGetF64(img + off); }
void KpImgZetI16(uint8_t* img, int off, int16_t v) { VrPutI16(img + off, v); }
void KpImgZetI32(uint8_t* img, int off, int32_t v) { VrPutI32(img + off, v); }
void KpImgZetF32(uint8_t* img, int off, float v) { VrPutF32(img + off, v); }
void KpImgZetF64(uint8_t* img, int off, double v) { VrPutF64(img + off, v); }

void UitvoerBlok_Standaard(std::array<uint8_t, kUitvoerBlokLengte>& blok) {
    // Eleven combination-type items per result type; the rest of the report
    // choices belong to the report and start cleared.
    KpImgZetI16(blok.data(), kUitvMechanicaAantal, 11);
}

KpProjectData::KpProjectData() {
    UitvoerBlok_Standaard(uitvoerBlok);
    // The old load-generation block: a stored 0 at 12 is read as 50.
    KpImgZetI32(belGenOud.data(), 12, 50);
}
