// Who a speaker is on screen, and the face the message window shows for it.
#include "data/non_pilot_data.h"
#include "data/pilot_data.h"
#include "data/pilot_data_list.h"
#include "shell/draw_picture.h"
#include "shell/message_parts.h"
#include "shell/message_text.h"
#include "shell/message_window.h"
#include "shell/view_pictures.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"

namespace qel::GUI {
// The roster comes first, then the pilot definitions, then the other characters, so a pilot in
// play hides a definition of the same name. When none matches, `found` keeps its initial value.
SpeakerLook LookUpSpeaker(TextView speaker) {
    SpeakerLook look;
    if (const Pilot* pilot = Pilots::Item(speaker)) {
        look.found = true;
        look.nickname = pilot->Nickname();
        look.face = pilot->Bitmap();
        if (pilot->Data != nullptr) {
            PilotData* definition = Qel::PilotDefList().Item(pilot->Data->Name);
            // The definition is kept so that ShowSpeakerFace can mark its picture as missing. It
            // is the pilot's only if the face shown is the one it names; a different face is put
            // down to the character of the speaker's name, if there is one.
            if (definition != nullptr && definition->Bitmap() == look.face)
                look.pilotDefinition = definition;
            else
                look.characterDefinition = Qel::NonPilotDefList().Item(speaker);
        }
    } else if (PilotData* pilot = Qel::PilotDefList().Item(speaker)) {
        look.found = true;
        look.nickname = pilot->Nickname();
        look.face = pilot->Bitmap();
        look.pilotDefinition = pilot;
    } else if (NonPilotData* character = Qel::NonPilotDefList().Item(speaker)) {
        look.found = true;
        look.nickname = character->Nickname();
        look.face = character->Bitmap();
        look.characterDefinition = character;
    }
    return look;
}

void ClearSpeakerFace() {
    FacePicture().surface.Fill(Rgb(255, 255, 255));
    // Forgetting the last face makes the next ShowSpeakerFace draw again, even for the same file
    // and options.
    LastFaceFile.clear();
    LastFaceOption.clear();
}

void ShowSpeakerFace(const SpeakerLook& look, TextView options) {
    if (look.face == u"-.bmp") {
        ClearSpeakerFace();
        RefreshMessageForm();
        return;
    }
    const Text path = Concat(u"Pilot\\", look.face);
    // Both must match, since the same file under other options is a different picture.
    if (path == LastFaceFile && options == LastFaceOption) return;
    Text name = path;
    if (DrawPicture(name, 0, 0, 64, 64, 0, 0, 0, 0, Concat(u"メッセージ ", options))) {
        LastFaceFile = path;
        LastFaceOption = Text{options};
    } else {
        // This also empties LastFaceFile, so a face that failed is tried again at the next call.
        ClearSpeakerFace();
        if (look.pilotDefinition != nullptr)
            look.pilotDefinition->IsBitmapMissing = true;
        else if (look.characterDefinition != nullptr)
            look.characterDefinition->IsBitmapMissing = true;
    }
    RefreshMessageForm();
}

}  // namespace qel::GUI
