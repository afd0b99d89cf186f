#pragma once
// Values derived from the raw headers when a file is loaded. Texts are UTF-8.
#include "measurement/TLVDataHeader.h"
#include "measurement/TLVFileHeader.h"

#include <string>

struct TLVFileHeader2 {
    double xMin = 0; // distance sweep: 0; frequency sweep: centre - span/2 (Hz)
    double xMax = 0; // distance sweep: userDistance (m); frequency sweep: centre + span/2 (Hz)
    double centerFreqinHz = 0;
    double spaninHz = 0;
    double relativeVelocity = 0;
    double cableLoss = 0;
    float distance = 0; // distance if nonzero, else userDistance (m)
    double resolutionFreqinHz = 0;
    double resolutionDistanceinM = 0;
    std::string model;
    std::string ssid;
    std::string swVersion;
    std::string datetime;
    std::string title; // edited here; encoded into the file header when saved
    std::string subTitle;

    static TLVFileHeader2 derive(const TLVFileHeader &header, const TLVDataHeader &dataHeader);

    bool operator==(const TLVFileHeader2 &) const = default;
};
