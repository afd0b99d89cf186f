<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ChartReport</name>
    <message>
        <source>Writing the report…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 of %3: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogPlacement</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>Save &amp;data file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;image file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkerCaption</name>
    <message>
        <source>M%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenReport</name>
    <message>
        <source>Invaild file..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files: %1 (%2 passed, %3 failed, %4 without a limit%5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title / subtitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files that could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No limit to judge against.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sample beyond the limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beyond the limit (%1): %2%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faults (reflection peaks at or above %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSWR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mismatch loss</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RibbonPages</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start distance(m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSWR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare with…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance to fault…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>The files open in a window of their own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumo Viewer runs in a window of its own.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TColorPalettePopup</name>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TColorPickerButton</name>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLVRender</name>
    <message>
        <source>측정 시간</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>GPS 좌표</source>
        <translation>GPS position</translation>
    </message>
    <message>
        <source>측정 장비</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>시리얼 번호</source>
        <translation>Serial No.</translation>
    </message>
    <message>
        <source>측정 주파수(MHz)</source>
        <translation>Frequency(MHz)</translation>
    </message>
    <message>
        <source>측정거리(m)</source>
        <translation>Distance(m)</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>케이블 모델</source>
        <translation>Cable model</translation>
    </message>
    <message>
        <source>전파 속도</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>케이블 손실</source>
        <translation>Cable loss</translation>
    </message>
    <message>
        <source>Span(MHz)</source>
        <translation>Span(MHz)</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>File</translation>
    </message>
    <message>
        <source>형식</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>측정 주파수</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Span</translation>
    </message>
</context>
<context>
    <name>TfPeloMarker2</name>
    <message>
        <source>Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency(MHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance(m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfPeloScaleFrm</name>
    <message>
        <source>Reference Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> VSWR </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> RL </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfPeloViewerMainFrm</name>
    <message>
        <source>Lumo Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfPelochildFrm</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save fail!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSWR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev. Peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Prek</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfPelocolorSettingFrm</name>
    <message>
        <source>Marker Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was the shortcut of &quot;%2&quot;; &quot;%2&quot; now has none.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfPelomarkerSettingFrm</name>
    <message>
        <source>Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance(m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency(MHz)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfPelosettingFrm</name>
    <message>
        <source>title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>subtitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>information title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>information value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marker table boundary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marker table title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marker type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chart boundary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chart major tick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chart axis label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chart axis title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chart series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autoscale margin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfPelotitlefrm</name>
    <message>
        <source>Title 편집</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrMDIChildGuideDock</name>
    <message>
        <source>Dock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewerCommandLine</name>
    <message>
        <source>Viewer for the sweep files of a cable-and-antenna analyzer. A later start hands its files to the window that is already open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement files to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumo::ActionTable</name>
    <message>
        <source>File Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker delta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker all clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile &amp;Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tile Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSWR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Delta1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Delta2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Delta3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Delta4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Delta5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Delta6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Delta7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Delta8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Delta9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Delta10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Delta11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Delta12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Delta13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Delta14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker Delta15</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumo::CompareDialog</name>
    <message>
        <source>Compare with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweeps drawn over this chart, placed by position (up to %1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference (this sweep minus the first one above)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A chart shows at most %1 other sweeps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window has no sweep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window was closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweeps (*.dat *.DAT *.s1p *.S1P *.s2p *.S2P *.ts *.TS);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumo::MainCommands</name>
    <message>
        <source>Data Files|*.dat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG Files|*.png|JPG Files|*.jpg|SVG Files|*.svg|PDF Files|*.pdf|All Files|*.jpg;*.png;*.svg;*.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Files|*.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Files|*.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumo::ThemeBinding</name>
    <message>
        <source>(height 1.5~)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(height 3~4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(width 12~20)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Wid/Hei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamond with line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle with line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumo::ThemeSettingsDialog</name>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
