#pragma once
// The school line of the registration form: two labels side by side, the school's name
// (`SMALabel`) and the kind of school (`schoolName`, whose text is what a run stores). English
// puts the name first ("Munho High School"); Indonesian and Korean put the stored part first
// ("Sekolah Menengah Keatas Munho", "문호 고등학교"). The scene lays the line out for English; the
// other order swaps the two labels' places and alignments, and going back restores them.
#include <optional>

#include "platform/Label.h"
#include "platform/RectTransform.h"

namespace tavik {

class SchoolLine {
public:
    void order(Label* name, Label* stored, bool storedFirst);

private:
    struct Place {
        RectTransform rect;
        TextAlign align;
    };
    std::optional<Place> left_, right_; // as the scene placed the name and the stored part
};

} // namespace tavik
