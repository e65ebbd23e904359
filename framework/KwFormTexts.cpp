#include "framework/KwFormTexts.h"

#include "platform/core/Gbk.h"

const TKwFormTexts& KwFormTexts() {
    static const TKwFormTexts texts{
        quenlo::ToGbkLossy(QStringLiteral("|标题栏")),
        quenlo::ToGbkLossy(QStringLiteral("最小化|将窗口最小化成图标")),
        quenlo::ToGbkLossy(QStringLiteral("关闭|关闭窗口")),
        quenlo::ToGbkLossy(QStringLiteral("最大化|将窗口最大化以占满桌面")),
        quenlo::ToGbkLossy(QStringLiteral("还原|将窗口还原到默认大小")),
    };
    return texts;
}
