import type { DisplayScreen, DisplayWidget } from '../../config/display/qor-display-config';
import { registeredWidgetDefinitions } from '../widgets/widget-definitions';
import { controlValuesAfter, widgetControlSections } from './widget-control-sections';

const definitions = registeredWidgetDefinitions({ liveResultsUrl: '', startedAt: new Date(2026, 5, 1) });
const definitionOf = (type: string) => definitions.find((definition) => definition.id === type);

const widget = (id: string, type: string, options: Record<string, unknown> = {}): DisplayWidget => ({
  _id: id,
  type,
  x: 0,
  y: 0,
  cols: 1,
  rows: 1,
  options,
});

const screen = (widgets: DisplayWidget[]): DisplayScreen => ({
  _id: 's',
  name: 'S',
  fontSize: 20,
  gridConfig: { minCols: 24, maxCols: 24, minRows: 14, maxRows: 14 },
  widgets,
});

const overview = (sections: ReturnType<typeof widgetControlSections>) =>
  sections.map((section) => [section.headline, section.controls.map((control) => `${control.name}=${String(control.value)}`)]);

describe('the remote controls of a screen', () => {
  it('take global values from the global group, per-widget ones from the group, the stored option, then the default', () => {
    const sections = widgetControlSections(
      screen([widget('t1', 'user-text', { fontSize: 30 }), widget('t2', 'user-text'), widget('logo', 'image'), widget('x', 'unknown')]),
      { _global: { globalUserText: 'Hello' }, t2: { align: 'center' } },
      definitionOf,
    );
    expect(overview(sections)).toEqual([
      ['DISPLAY-GLOBAL_CONTROLS', ['_global-globalUserText=Hello']],
      ['DISPLAY-WIDGET-user-text', ['t1-fontSize=30', 't1-align=left', 't1-columnCount=1']],
      ['DISPLAY-WIDGET-user-text', ['t2-fontSize=24', 't2-align=center', 't2-columnCount=1']],
    ]);
  });

  it('give every group with controls all its values after one change', () => {
    const sections = widgetControlSections(screen([widget('t1', 'user-text')]), {}, definitionOf);
    const text = sections[0]!.controls[0]!;
    expect(controlValuesAfter(sections, text, 'Hi')).toEqual({
      _global: { globalUserText: 'Hi' },
      t1: { fontSize: 24, align: 'left', columnCount: 1 },
    });
  });

  it('share a screen-wide property once, from the first widget that has it, valued from the screen group', () => {
    const sections = widgetControlSections(
      screen([widget('c1', 'current-matches'), widget('n1', 'next-matches')]),
      { _screen: { showElapsedTime: false } },
      definitionOf,
    );
    const shared = sections.find((section) => section.headline === 'DISPLAY-SCREEN_WIDE_CONTROLS')!.controls;
    expect(shared.filter((control) => control.option.property === 'showElapsedTime')).toHaveLength(1);
    expect(shared.find((control) => control.option.property === 'showElapsedTime')).toMatchObject({
      name: '_screen-showElapsedTime',
      value: false,
    });
    expect(sections.flatMap((section) => section.controls).some((control) => control.name.startsWith('n1-showElapsedTime'))).toBe(false);
  });

  it('show nothing for a screen without remote-controlled options', () => {
    expect(widgetControlSections(screen([widget('logo', 'image'), widget('x', 'unknown')]), {}, definitionOf)).toEqual([]);
  });
});
