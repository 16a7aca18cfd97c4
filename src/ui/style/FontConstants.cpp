/*
 * Fills the table that leads from a font's Chinese name to its system name, which
 * getFontChineseName() searches backwards.
 */
#include "ui/style/FontConstants.h"

namespace velquo {

void FontConstants::initFontMap() {
    // The assignment replaces the whole table, so repeated calls do not pile up entries. Keep the
    // system names distinct: QMap::key() returns the first match, and a repeated one would hide a
    // Chinese name.
    fontMap = {
        {"华文黑体", "STHeiti"},
        {"华文楷体", "STKaiti"},
        {"华文宋体", "STSong"},
        {"华文仿宋", "STFangsong"},
        {"丽黑 Pro", "LiHei Pro Medium"},
        {"丽宋 Pro", "LiSong Pro Light"},
        {"标楷体", "DFKai-SB"},
        {"苹果丽中黑", "Apple LiGothic Medium"},
        {"苹果丽细宋", "Apple LiSung Light"},
        {"新细明体", "PMingLiU"},
        {"细明体", "MingLiU"},
        {"黑体\t", "SimHei"},
        {"宋体", "SimSun"},
        {"新宋体", "NSimSun"},
        {"仿宋\t", "FangSong"},
        {"楷体\t", "KaiTi"},
        {"仿宋_GB2312", "FangSong_GB2312"},
        {"楷体_GB2312", "KaiTi_GB2312"},
        {"微软正黑体", "Microsoft JhengHei"},
        {"微软雅黑", "Microsoft YaHei"},
        {"隶书\t", "LiSu"},
        {"幼圆\t", "YouYuan"},
        {"华文细黑", "STXihei"},
        {"华文中宋", "STZhongsong"},
        {"方正舒体", "FZShuTi"},
        {"方正姚体", "FZYaoti"},
        {"华文彩云", "STCaiyun"},
        {"华文琥珀", "STHupo"},
        {"华文隶书", "STLiti"},
        {"华文行楷", "STXingkai"},
        {"华文新魏", "STXinwei"},
    };
}

} // namespace velquo
