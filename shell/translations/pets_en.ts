<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The pets' texts in English: the Chinese of the program is the source. -->
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>pets</name>
    <message>
        <source>动作</source>
        <translation>Poses</translation>
    </message>
    <message>
        <source>飞一飞</source>
        <translation>Fly around</translation>
    </message>
    <message>
        <source>走一走</source>
        <translation>Take a walk</translation>
    </message>
    <message>
        <source>睡觉</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>醒醒</source>
        <translation>Wake up</translation>
    </message>
    <message>
        <source>找糯糯玩</source>
        <translation>Play with Nuonuo</translation>
    </message>
    <message>
        <source>找糯糯玩（糯糯没在运行）</source>
        <translation>Play with Nuonuo (Nuonuo is not running)</translation>
    </message>
    <message>
        <source>把糯糯叫出来</source>
        <translation>Bring Nuonuo out</translation>
    </message>
    <message>
        <source>叫醒糯糯</source>
        <translation>Wake Nuonuo up</translation>
    </message>
    <message>
        <source>叫糯糯过来</source>
        <translation>Call Nuonuo over</translation>
    </message>
    <message>
        <source>糯糯来啦！</source>
        <translation>Nuonuo is here!</translation>
    </message>
    <message>
        <source>还没有装糯糯桌宠</source>
        <translation>Nuonuo is not installed yet</translation>
    </message>
    <message>
        <source>装上糯糯桌宠以后，就能把它叫出来一起玩啦。</source>
        <translation>Once the Nuonuo desktop pet is installed, you can call it out to play together.</translation>
    </message>
    <message>
        <source>糯糯</source>
        <translation>Nuonuo</translation>
    </message>
    <message>
        <source>找朵朵玩</source>
        <translation>Play with Duoduo</translation>
    </message>
    <message>
        <source>找朵朵玩（朵朵没在运行）</source>
        <translation>Play with Duoduo (Duoduo is not running)</translation>
    </message>
    <message>
        <source>把朵朵叫出来</source>
        <translation>Bring Duoduo out</translation>
    </message>
    <message>
        <source>叫醒朵朵</source>
        <translation>Wake Duoduo up</translation>
    </message>
    <message>
        <source>叫朵朵过来</source>
        <translation>Call Duoduo over</translation>
    </message>
    <message>
        <source>朵朵来啦！</source>
        <translation>Duoduo is here!</translation>
    </message>
    <message>
        <source>还没有装朵朵桌宠</source>
        <translation>Duoduo is not installed yet</translation>
    </message>
    <message>
        <source>装上朵朵桌宠以后，就能把它叫出来一起玩啦。</source>
        <translation>Once the Duoduo desktop pet is installed, you can call it out to play together.</translation>
    </message>
    <message>
        <source>朵朵</source>
        <translation>Duoduo</translation>
    </message>
    <message>
        <source>打个招呼</source>
        <translation>Say hello</translation>
    </message>
    <message>
        <source>一起跳舞</source>
        <translation>Dance together</translation>
    </message>
    <message>
        <source>一起听歌</source>
        <translation>Listen to music together</translation>
    </message>
    <message>
        <source>抱抱</source>
        <translation>Hug</translation>
    </message>
    <message>
        <source>逗一逗</source>
        <translation>Tease</translation>
    </message>
    <message>
        <source>自动睡觉：已关（点我打开）</source>
        <translation>Sleep when I am away: off (click to turn on)</translation>
    </message>
    <message>
        <source>自动睡觉：已开（久不操作就睡）</source>
        <translation>Sleep when I am away: on (sleeps when you are idle)</translation>
    </message>
    <message>
        <source>整点提醒：已关（点我打开）</source>
        <translation>Reminders: off (click to turn on)</translation>
    </message>
    <message>
        <source>整点提醒：已开（整点和久坐提醒）</source>
        <translation>Reminders: on (on the hour and after long sitting)</translation>
    </message>
    <message>
        <source>声音：已关（点我打开）</source>
        <translation>Sound: off (click to turn on)</translation>
    </message>
    <message>
        <source>声音：已开（点我关闭）</source>
        <translation>Sound: on (click to turn off)</translation>
    </message>
    <message>
        <source>全屏时隐藏：已关（点我打开）</source>
        <translation>Hide during fullscreen: off (click to turn on)</translation>
    </message>
    <message>
        <source>全屏时隐藏：已开（点我关闭）</source>
        <translation>Hide during fullscreen: on (click to turn off)</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>小</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>大</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>开机启动：已关（点我打开）</source>
        <translation>Start at login: off (click to turn on)</translation>
    </message>
    <message>
        <source>开机启动：已开（点我关闭）</source>
        <translation>Start at login: on (click to turn off)</translation>
    </message>
    <message>
        <source>去账号看看</source>
        <translation>Visit our accounts</translation>
    </message>
    <message>
        <source>回到角落</source>
        <translation>Back to the corner</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>果果 · 抖音</source>
        <translation>Guoguo · Douyin</translation>
    </message>
    <message>
        <source>果果 · 小红书</source>
        <translation>Guoguo · Xiaohongshu</translation>
    </message>
    <message>
        <source>岚岚和溪溪 · 抖音</source>
        <translation>Lanlan &amp; Xixi · Douyin</translation>
    </message>
    <message>
        <source>岚岚和溪溪 · 小红书</source>
        <translation>Lanlan &amp; Xixi · Xiaohongshu</translation>
    </message>
    <message>
        <source>朵朵和糯糯 · 抖音</source>
        <translation>Duoduo &amp; Nuonuo · Douyin</translation>
    </message>
    <message>
        <source>朵朵和糯糯 · 小红书</source>
        <translation>Duoduo &amp; Nuonuo · Xiaohongshu</translation>
    </message>
    <message>
        <source>跳一下</source>
        <translation>Hop</translation>
    </message>
    <message>
        <source>扭一扭</source>
        <translation>Wiggle</translation>
    </message>
    <message>
        <source>蹦蹦跳</source>
        <translation>Bounce</translation>
    </message>
    <message>
        <source>坏笑</source>
        <translation>Sly grin</translation>
    </message>
    <message>
        <source>撒娇比心</source>
        <translation>Heart hands</translation>
    </message>
    <message>
        <source>吓一跳</source>
        <translation>Startle</translation>
    </message>
    <message>
        <source>歪头想</source>
        <translation>Think it over</translation>
    </message>
    <message>
        <source>唱歌</source>
        <translation>Sing</translation>
    </message>
    <message>
        <source>害羞</source>
        <translation>Shy</translation>
    </message>
    <message>
        <source>打哈欠</source>
        <translation>Yawn</translation>
    </message>
    <message>
        <source>转圈</source>
        <translation>Spin</translation>
    </message>
    <message>
        <source>拍翅膀</source>
        <translation>Flap wings</translation>
    </message>
    <message>
        <source>扇翅膀</source>
        <translation>Fan wings</translation>
    </message>
    <message>
        <source>摇尾巴</source>
        <translation>Wag tail</translation>
    </message>
    <message>
        <source>伸懒腰</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>四处看看</source>
        <translation>Look around</translation>
    </message>
    <message>
        <source>吃饼干</source>
        <translation>Eat a cookie</translation>
    </message>
    <message>
        <source>玩球</source>
        <translation>Play ball</translation>
    </message>
    <message>
        <source>抱玩偶</source>
        <translation>Hug a plush toy</translation>
    </message>
    <message>
        <source>盖小被子</source>
        <translation>Snuggle in a blanket</translation>
    </message>
    <message>
        <source>跳舞</source>
        <translation>Dance</translation>
    </message>
    <message>
        <source>打滚</source>
        <translation>Roll over</translation>
    </message>
    <message>
        <source>吹泡泡</source>
        <translation>Blow bubbles</translation>
    </message>
    <message>
        <source>抓蝴蝶</source>
        <translation>Catch a butterfly</translation>
    </message>
    <message>
        <source>飞吻</source>
        <translation>Blow a kiss</translation>
    </message>
    <message>
        <source>害怕发抖</source>
        <translation>Tremble</translation>
    </message>
    <message>
        <source>摇头</source>
        <translation>Shake head</translation>
    </message>
    <message>
        <source>点头</source>
        <translation>Nod</translation>
    </message>
    <message>
        <source>打瞌睡</source>
        <translation>Doze off</translation>
    </message>
    <message>
        <source>撒花庆祝</source>
        <translation>Celebrate</translation>
    </message>
    <message>
        <source>戴耳机听歌</source>
        <translation>Headphones on</translation>
    </message>
    <message>
        <source>光环发亮</source>
        <translation>Glowing halo</translation>
    </message>
    <message>
        <source>好的</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>去下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>算了</source>
        <translation>Never mind</translation>
    </message>
    <message>
        <source>开机启动没能设置好</source>
        <translation>Start at login could not be set</translation>
    </message>
    <message>
        <source>糯糯会飘在屏幕右下角。

• 拖动可以放到屏幕任何地方
• 点一下会叫一声、跳或扭，双击会飞一飞
• 右键点，或点系统托盘里的「糯糯」图标，可以选各种动作（坏笑、撒娇、害羞、唱歌……）、睡觉（会躺到枕头上盖小被子）、关掉声音
• 糯糯的眼睛会一直看着你的鼠标；鼠标离得远，会侧过身来看你</source>
        <translation>Nuonuo floats at the bottom right of the screen.

• Drag it anywhere on the screen
• Click once and it calls, hops or wiggles; double-click and it flies around
• Right-click it, or click the “Nuonuo” icon in the system tray, to choose all kinds of poses (a sly grin, heart hands, shy, singing…), sleep (it lies down on its pillow under a little blanket) or turn off the sound
• Nuonuo’s eyes always follow your mouse; when the mouse is far away, it turns to look at you</translation>
    </message>
    <message>
        <source>朵朵会飘在屏幕右下角。

• 拖动可以放到屏幕任何地方
• 点一下会叫一声、跳或扭，双击会飞一飞
• 右键点，或点系统托盘里的「朵朵」图标，可以选各种动作（撒娇、害羞、唱歌、转圈……）、睡觉（会躺到枕头上盖小被子）、关掉声音
• 朵朵的眼睛会一直看着你的鼠标；鼠标离得远，会侧过身来看你</source>
        <translation>Duoduo floats at the bottom right of the screen.

• Drag it anywhere on the screen
• Click once and it calls, hops or wiggles; double-click and it flies around
• Right-click it, or click the “Duoduo” icon in the system tray, to choose all kinds of poses (heart hands, shy, singing, spinning…), sleep (it lies down on its pillow under a little blanket) or turn off the sound
• Duoduo’s eyes always follow your mouse; when the mouse is far away, it turns to look at you</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>无法建立这个文件夹</source>
        <translation>this folder cannot be made</translation>
    </message>
    <message>
        <source>没有可以写入的设置文件夹（HOME 和 XDG_CONFIG_HOME 都没有设置），无法开机启动</source>
        <translation>there is no settings folder to write to (neither HOME nor XDG_CONFIG_HOME is set), so the pet cannot start at login</translation>
    </message>
    <message>
        <source>这个桌宠所在的路径里有开机启动项写不下的字符（% " $ ` \、换行或不是 UTF-8 的字节），无法开机启动：%1</source>
        <translation>the path of this pet has characters a start-at-login entry cannot hold (% " $ ` \, a line break or bytes that are not UTF-8), so it cannot start at login: %1</translation>
    </message>
</context>
</TS>
