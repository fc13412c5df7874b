import { TestBed } from '@angular/core/testing';
import { Observable, of, Subject } from 'rxjs';

import { ResultPageService } from '../../../app/result-page/result-page.service';
import { TournamentService } from '../../../data/tournament/tournament.service';
import type { TournamentReader } from '../../../engine';
import { provideEnglishTranslations } from '../../../ui-kit/testing/english-translations';
import { ToastService } from '../../../ui-kit/toasts/toast.service';
import { ALL_RECIPIENTS, messageForm } from './message-form';
import { entryAddress, recipientOptions } from './message-recipients';
import { MessagesBackendService } from './messages-backend.service';
import { MessagesComponent } from './messages.component';

const assignment = (stageId: string) => ({ stageId }) as never;

// A reader of one team (members p1 and an empty place) and one player, enough for addressing.
const reader = {
  entryOrNullById: (id: string) => (id === 'team' ? { _id: 'team', type: 'team', players: ['p1', null, 'p2'] } : { _id: id, type: 'player' }),
  assignmentsByPlayerId: (_: string, id: string) => (id === 'anna' ? [assignment('s1'), assignment('s2')] : []),
  directAssignmentsByEntryId: (_: string, id: string) => (id === 'team' ? [assignment('s3')] : []),
  runningStagesByTournament: () => [{ _id: 's1' }],
  simpleEntriesByTournament: () => [
    { _id: 'anna', name: 'Zoë', entries: [] },
    { _id: 'team', name: 'Ärzte', entries: [] },
    { _id: 'lost', name: 'Bert', entries: [] },
  ],
} as unknown as TournamentReader;

describe('the message form', () => {
  it.each([
    ['title', 'ab', false],
    ['title', 'abc', true],
    ['title', 'x'.repeat(50), true],
    ['title', 'x'.repeat(51), false],
    ['title', '   ', false],
    ['title', '  ab  ', false],
    ['message', 'x'.repeat(9), false],
    ['message', 'x'.repeat(10), true],
    ['message', 'x'.repeat(200), true],
    ['message', 'x'.repeat(201), false],
    ['message', ` ${'x'.repeat(9)}        `, false],
  ] as const)('%s of "%s" valid: %s', (field, text, valid) => {
    const form = messageForm('Announcement');
    form.setValue({ recipient: ALL_RECIPIENTS, title: 'Announcement', message: 'Lunch is served now.' });
    form.controls[field].setValue(text);
    expect(form.valid).toBe(valid);
  });

  it('needs a recipient and starts with the default title', () => {
    const form = messageForm('Announcement');
    expect(form.getRawValue()).toEqual({ recipient: null, title: 'Announcement', message: '' });
    form.controls.message.setValue('Lunch is served now.');
    expect(form.valid).toBe(false);
  });
});

describe('recipients', () => {
  it('puts all first, then the entries by name in locale order', () => {
    expect(recipientOptions(reader.simpleEntriesByTournament('t'), 'All').map((option) => option.label)).toEqual(['All', 'Ärzte', 'Bert', 'Zoë']);
  });

  it.each([
    ['team', ['p1', 'p2'], 's3'],
    ['anna', ['anna'], 's2'],
    ['lost', ['lost'], undefined],
  ])('%s goes to %j in stage %s', (id, entryIds, stageId) => {
    expect(entryAddress(reader, 't', id)).toEqual({ entryIds, stageId });
  });
});

describe('app-messages', () => {
  const sent: unknown[][] = [];
  const errors: string[] = [];
  let slug = 'anna_cup';
  let answer: () => Observable<unknown> = () => of({});

  beforeEach(() => {
    sent.length = 0;
    errors.length = 0;
    slug = 'anna_cup';
    answer = () => of({});
    const record = (...args: unknown[]) => {
      sent.push(args);
      return answer();
    };
    TestBed.configureTestingModule({
      providers: [
        provideEnglishTranslations(),
        { provide: ResultPageService, useValue: { get slug() { return slug; } } },
        { provide: MessagesBackendService, useValue: { sendMessageToEntry: record, sendMessageToAll: record } },
        { provide: ToastService, useValue: { toast: () => undefined, errToast: (key: string) => errors.push(key) } },
        {
          provide: TournamentService,
          useValue: {
            tournamentId: 't',
            reader,
            currentTournamentId$: of(undefined),
            streams: { allEntriesForTournament: () => of([]), tournamentState: () => of('running') },
          },
        },
      ],
    });
  });

  async function page(recipient: string) {
    const fixture = TestBed.createComponent(MessagesComponent);
    await fixture.whenStable();
    const form = (fixture.componentInstance as unknown as { form: ReturnType<typeof messageForm> }).form;
    form.setValue({ recipient, title: 'Next round', message: '  Please come to table 4.  ' });
    fixture.detectChanges();
    const button = () => fixture.nativeElement.querySelector('qor-button.send button') as HTMLButtonElement;
    return { fixture, form, button };
  }

  it.each([
    ['team', ['anna_cup', 't', 's3', ['p1', 'p2'], 'Next round', 'Please come to table 4.']],
    [ALL_RECIPIENTS, ['anna_cup', 't', 's1', 'Next round', 'Please come to table 4.']],
  ])('sends to %s and clears all three fields', async (recipient, request) => {
    const { fixture, form, button } = await page(recipient);
    button().click();
    await fixture.whenStable();
    expect(sent).toEqual([request]);
    expect(form.getRawValue()).toEqual({ recipient: null, title: '', message: '' });
  });

  it.each([
    ['no result page', 'team', '', 'TOURNAMENT-SNACKBAR-NO_LIVE_PAGE_DATA'],
    ['an entry without stage', 'lost', 'anna_cup', 'TOURNAMENT-SNACKBAR-NO_STAGE_FOR_ENTRY'],
  ])('%s: the toast and no request', async (_, recipient, pageSlug, toast) => {
    slug = pageSlug;
    const { fixture, button } = await page(recipient);
    button().click();
    await fixture.whenStable();
    expect(sent).toEqual([]);
    expect(errors).toEqual([toast]);
  });

  it('keeps the text after a failure and disables the button while sending', async () => {
    const pending = new Subject<unknown>();
    answer = () => pending;
    const { fixture, form, button } = await page('anna');
    button().click();
    fixture.detectChanges();
    expect(button().disabled).toBe(true);
    pending.error(new Error('offline'));
    await fixture.whenStable();
    expect(errors).toEqual(['TOURNAMENT-SNACKBAR-MESSAGE_SEND_ERROR']);
    expect(form.getRawValue().message).toBe('  Please come to table 4.  ');
    fixture.detectChanges();
    expect(button().disabled).toBe(false);
  });
});
