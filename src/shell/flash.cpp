#include "shell/flash.h"

#include "shell/main_window.h"
#include "support/error_report.h"

namespace qel::Flash {

void PlayFlash(TextView, int, int, int, int, TextView) {
    if (GUI::IsFlashAvailable) return;
    GUI::ErrorMessage(Concat(u"Flashファイルの読み込み中にエラーが発生しました。\r\n",
                             u"「Macromedia Flash Player」がインストールされていません。\r\n",
                             u"次のURLから、最新版のFlash Playerをインストールしてください。"));
}

void ClearFlash() {}

}  // namespace qel::Flash
