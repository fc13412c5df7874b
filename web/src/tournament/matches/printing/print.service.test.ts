import { TestBed } from '@angular/core/testing';

import { TournamentService } from '../../../data/tournament/tournament.service';
import { loadEngine } from '../../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../../engine/testing/engine-load-timeout';
import { BareTournament, bareTournament, namedPlayers, startGroup, type StartedGroup } from '../../../ui-kit/testing/bare-tournament';
import { provideEnglishTranslations } from '../../../ui-kit/testing/english-translations';
import { ToastService } from '../../../ui-kit/toasts/toast.service';
import { PdfGeneratorService } from './pdf-generator.service';
import { PrintChromeLoader } from './print-chrome';
import type { PdfDocument } from './print-models';
import { PrintService } from './print.service';

const ID = 'qor:PrintService001';

describe('PrintService', () => {
  let tournament: BareTournament;
  let swiss: StartedGroup;
  const opened: { document: PdfDocument; fileName: string }[] = [];
  const toasts: string[] = [];
  let renders = true;

  beforeAll(async () => {
    await loadEngine();
    tournament = await bareTournament(ID);
    swiss = await startGroup(tournament, 'Singles', 'swiss', namedPlayers('S', 4));
  }, ENGINE_LOAD_TIMEOUT_MS);
  afterAll(() => tournament.destroy());

  beforeEach(() => {
    opened.length = 0;
    toasts.length = 0;
    renders = true;
    const chrome = { tournamentName: 'Presentation Cup', date: '1 May 2026', logo: undefined };
    TestBed.configureTestingModule({
      providers: [
        provideEnglishTranslations(),
        { provide: TournamentService, useValue: { reader: tournament.persistence.reader, tournamentId: ID } },
        { provide: PrintChromeLoader, useValue: { withoutLogo: () => chrome, load: async () => chrome } },
        { provide: ToastService, useValue: { toast: (key: string) => toasts.push(key), errToast: (key: string) => toasts.push(key) } },
        {
          provide: PdfGeneratorService,
          useValue: {
            openTarget: (fileName: string) => ({ window: null, fileName }),
            openPdf: async (document: PdfDocument, target: { fileName: string }) => {
              if (renders) opened.push({ document, fileName: target.fileName });
              return renders;
            },
          },
        },
      ],
    });
  });

  it('opens the score sheets of the open matches under the tournament name and the kind', async () => {
    expect(await TestBed.inject(PrintService).generateScoreSheets(swiss.stageId)).toBe(true);
    expect(opened.map((each) => each.fileName)).toEqual(['presentation_cup-score-sheets.pdf']);
    expect((opened[0].document['content'] as unknown[]).length).toBe(3);
    expect(toasts).toEqual([]);
  });

  it('says when there is nothing to print and opens nothing', async () => {
    expect(await TestBed.inject(PrintService).generateScoreSheets(swiss.stageId, undefined, undefined, true)).toBe(false);
    expect(opened).toEqual([]);
    expect(toasts).toEqual(['TOURNAMENT-SNACKBAR-NOTHING_TO_PRINT']);
  });

  it('says when the generator fails', async () => {
    renders = false;
    expect(await TestBed.inject(PrintService).generateStandings(swiss.stageId)).toBe(false);
    expect(toasts).toEqual(['TOURNAMENT-SNACKBAR-PDF_ERROR']);
  });

  it('rejects an unknown stage before anything opens', async () => {
    await expect(TestBed.inject(PrintService).generateMatches('qor:NoSuchStage')).rejects.toThrow();
    expect(opened).toEqual([]);
  });
});
