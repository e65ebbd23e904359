#include "framework/KwFormTexts.h"

#include "platform/GbkText.h"

const TKwFormTexts& KwFormTexts() {
    static const TKwFormTexts texts{
        ToGbkLossy(QStringLiteral("|标题栏")),
        ToGbkLossy(QStringLiteral("最小化|将窗口最小化成图标")),
        ToGbkLossy(QStringLiteral("关闭|关闭窗口")),
        ToGbkLossy(QStringLiteral("最大化|将窗口最大化以占满桌面")),
        ToGbkLossy(QStringLiteral("还原|将窗口还原到默认大小")),
    };
    return texts;
}
