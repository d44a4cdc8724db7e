#include "shell/flash.h"

#include "support/error_report.h"

namespace qel::Flash {

// The arguments are checked by the command; with no player there is nothing to place. Kept
// without the line that sends the player to a download page: there is no address to give.
void PlayFlash(TextView, int, int, int, int, TextView) {
    GUI::ErrorMessage(Concat(u"Flashファイルの読み込み中にエラーが発生しました。\r\n",
                             u"「Macromedia Flash Player」がインストールされていません。"));
}

void ClearFlash() {}

}  // namespace qel::Flash
