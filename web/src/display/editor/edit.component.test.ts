import { TestBed } from '@angular/core/testing';
import { By } from '@angular/platform-browser';

import { sampleAppConfig } from '../../config/config.test-support';
import { DisplayConfigService } from '../../config/display/display-config.service';
import { BUILT_IN_THEME } from '../../config/display/built-in-display';
import type { DisplayScreen, QorDisplayConfig } from '../../config/display/qor-display-config';
import { QOR_APP_CONFIG, QOR_BUILD_INFO } from '../../config/startup-tokens';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import type { LogRecord } from '../../engine/logging/log-record';
import { BroadcastChannelAdapter } from '../protocol/broadcast-channel-adapter';
import { DisplayChannel } from '../protocol/display-channel';
import type { DisplayChannelMessage } from '../protocol/display-messages';
import { provideEnglishTranslations } from '../../ui-kit/testing/english-translations';
import { FakeDisplayChannel } from '../testing/fake-display-channel';
import { DisplayTournamentService } from '../window/display-tournament.service';
import { MediaLibraryService } from '../window/media-library.service';
import { ScreenConfigService } from '../window/screen-config.service';
import { SyncApiService } from '../window/sync-api.service';
import { ThemeConfigService } from '../window/theme-config.service';
import { EditComponent } from './edit.component';
import type { ScreenSavedEvent } from './screen-editor-rules';
import { ScreenEditorComponent } from './screen-editor.component';

const HALL: DisplayScreen = { _id: 'hall', name: 'Hall', fontSize: 20, gridConfig: { minCols: 24, maxCols: 24, minRows: 14, maxRows: 14 }, widgets: [] };
const CONFIG: QorDisplayConfig = { _id: 'display-config', screens: [HALL], themes: [BUILT_IN_THEME], _attachments: {} };
const STATE = { screenId: HALL._id, themeId: BUILT_IN_THEME._id, displayWidgetControlValues: {} };

/** The live editor on a fake channel, its configuration received from the tournament window. */
async function openEditor() {
  const channel = new FakeDisplayChannel();
  TestBed.configureTestingModule({
    providers: [
      SyncApiService,
      ScreenConfigService,
      ThemeConfigService,
      MediaLibraryService,
      BroadcastChannelAdapter,
      { provide: DisplayChannel, useValue: channel },
      { provide: DisplayTournamentService, useValue: { currentTournamentId: '', loadDump: vi.fn(), destroy: vi.fn() } },
      { provide: DisplayConfigService, useValue: { getDisplayConfig: () => CONFIG } },
      { provide: QOR_APP_CONFIG, useValue: sampleAppConfig() },
      { provide: QOR_BUILD_INFO, useValue: { buildNumber: 9, buildTime: '', version: '3.0.0' } },
      provideEnglishTranslations(),
    ],
  });
  const fixture = TestBed.createComponent(EditComponent);
  await vi.waitFor(() => expect(channel.sent.some((message) => message.name === 'editor_hello')).toBe(true));
  const { editorId } = channel.take().find((message) => message.name === 'editor_hello')!.data as { editorId: string };
  channel.receive('master_set_main_config', { displayConfig: CONFIG, generalConfig: { resultPageUrl: '' }, state: STATE, displayId: editorId });
  fixture.detectChanges();
  const editor = fixture.debugElement.query(By.directive(ScreenEditorComponent)).componentInstance as ScreenEditorComponent;
  const sentConfigs = () => channel.sent.filter((message): message is DisplayChannelMessage<'editor_update_display_config'> => message.name === 'editor_update_display_config');
  return { editor, sentConfigs };
}

const saveEvent = (screen: DisplayScreen, source: ScreenSavedEvent['source'] = 'screen'): ScreenSavedEvent => ({
  source,
  screens: [screen],
  currentScreenId: screen._id,
  themes: [BUILT_IN_THEME],
  currentThemeId: BUILT_IN_THEME._id,
});

function dialogButton(selector: string): HTMLButtonElement {
  return document.querySelector<HTMLButtonElement>(`display-app-save-screen-dialog ${selector}`)!;
}

describe('the live editor', () => {
  beforeEach(() => sessionStorage.clear());
  afterEach(() => document.querySelectorAll('.cdk-overlay-container').forEach((container) => container.remove()));

  it.each([
    { action: 'override', names: ['Hall (edited)'] },
    { action: 'new', names: ['Hall', 'Lobby'] },
  ])('sends the configuration twice for "$action"', async ({ action, names }) => {
    const { editor, sentConfigs } = await openEditor();
    editor.saveScreens.emit(saveEvent({ ...HALL, name: 'Hall (edited)' }));
    await vi.waitFor(() => expect(dialogButton('qor-button.save button')).not.toBeNull());
    if (action === 'new') {
      document.querySelector<HTMLInputElement>('display-app-save-screen-dialog input[value="new"]')!.click();
      TestBed.tick();
      const name = document.querySelector<HTMLInputElement>('display-app-save-screen-dialog .name-field')!;
      name.value = 'Lobby';
      name.dispatchEvent(new Event('input'));
    }
    dialogButton('qor-button.save button').click();
    await vi.waitFor(() => expect(sentConfigs()).toHaveLength(2));
    const [first, second] = sentConfigs().map((message) => message.data);
    expect(first!._id).toBe('display-config');
    expect(second!.screens.map((screen) => screen.name).sort()).toEqual(names);
    expect(second!.themes.map((theme) => theme._id)).toEqual([BUILT_IN_THEME._id]);
  });

  it('sends nothing when the dialog is cancelled', async () => {
    const { editor, sentConfigs } = await openEditor();
    editor.saveScreens.emit(saveEvent(HALL));
    await vi.waitFor(() => expect(dialogButton('qor-button.cancel button')).not.toBeNull());
    dialogButton('qor-button.cancel button').click();
    await vi.waitFor(() => expect(dialogButton('qor-button.cancel button')).toBeNull());
    expect(sentConfigs()).toHaveLength(0);
  });

  it('logs and ignores a save whose screen or theme is not in its lists', async () => {
    const records: LogRecord[] = [];
    const transport = (record: LogRecord) => records.push(record);
    LoggerFactory.attachTransport(transport);
    try {
      const { editor, sentConfigs } = await openEditor();
      editor.saveScreens.emit({ ...saveEvent(HALL), currentScreenId: 'gone' });
      editor.saveScreens.emit({ ...saveEvent(HALL, 'theme'), currentThemeId: 'gone' });
      await vi.waitFor(() => expect(records.map((record) => record.arguments[0])).toEqual(expect.arrayContaining([
        'Could not find screen with id in ScreenSavedEvent',
        'Could not find theme with id in ThemeSavedEvent',
      ])));
      expect(document.querySelector('display-app-save-screen-dialog')).toBeNull();
      expect(sentConfigs()).toHaveLength(0);
    } finally {
      LoggerFactory.detachTransport(transport);
    }
  });

  it('saves a theme change and sends it once', async () => {
    const { editor, sentConfigs } = await openEditor();
    const colours = { ...BUILT_IN_THEME.colors, primary: '#123456' };
    editor.saveScreens.emit({ ...saveEvent(HALL, 'theme'), themes: [{ ...BUILT_IN_THEME, colors: colours }] });
    await vi.waitFor(() => expect(sentConfigs()).toHaveLength(1));
    expect(sentConfigs()[0]!.data.themes[0]!.colors).toEqual(colours);
  });
});
