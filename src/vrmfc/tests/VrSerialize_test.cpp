// The field serialisation overloads: values through their storage codes, fields absent from older
// data, and the end-of-record marker.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "VrSerialize.h"

TEST(VrSerialize, StorageCodesAbsentFieldsAndMarker)
{
    CArchive out(CArchive::store);
    double d = 21.25, big = 70000.75;
    int32_t i = 70000, absent = 43;
    int16_t s = -5;
    VR_Serialize(out, "???", d, VrTypeCodeFloat);      // through a 32-bit float: exact for 21.25
    VR_Serialize(out, "???", big, VrTypeCodeInt);      // through a 32-bit integer: the fraction goes
    VR_Serialize(out, "???", i, VrTypeCodeShort);      // through 16 bits: 70000 does not survive
    VR_Serialize(out, "???", s, VrTypeCodeInt);
    VR_Serialize(out, "???", absent, 1, 0);
    EXPECT_TRUE(VR_SerializeRecordEnd(out));
    EXPECT_EQ(out.GetBuffer().size(), 4u + 4u + 2u + 4u + 4u + 6u);   // the marker: length byte and 5 characters

    CArchive in(CArchive::load, out.GetBuffer());
    d = big = 0;
    i = 0;
    s = 0;
    VR_Serialize(in, "???", d, VrTypeCodeFloat);
    VR_Serialize(in, "???", big, VrTypeCodeInt);
    VR_Serialize(in, "???", i, VrTypeCodeShort);
    VR_Serialize(in, "???", s, VrTypeCodeInt);
    EXPECT_EQ(d, 21.25);
    EXPECT_EQ(big, 70000.0);
    EXPECT_NE(i, 70000);
    EXPECT_EQ(s, -5);
    // Read as absent: the default, nothing consumed; the next field is the int written above.
    int32_t v = 43;
    VR_Serialize(in, "???", v, 0, 42);
    EXPECT_EQ(v, 42);
    VR_Serialize(in, "???", v, 1, 0);
    EXPECT_EQ(v, 43);
    EXPECT_TRUE(VR_SerializeRecordEnd(in));
    // Past the end there is no marker.
    EXPECT_FALSE(VR_SerializeRecordEnd(in));
}
