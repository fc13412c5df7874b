import { TestBed } from '@angular/core/testing';

import { silenceConsole } from '../../../data/testing/data-test-providers';
import { OrvlChallengerWizzard } from './orvl-challenger/orvl-challenger-wizzard';
import type { WizzardDefinition } from './wizzard-definition';
import { WizzardService } from './wizzard.service';

describe('WizzardService', () => {
  it('answers nothing for no wizard, warns for an unknown one, and gives a registered one its members', () => {
    const written = silenceConsole();
    const wizards = TestBed.inject(WizzardService);
    expect([wizards.getWizzard(undefined), wizards.getWizzard(''), wizards.getSettingsUrl('challenger')]).toEqual([
      undefined,
      undefined,
      undefined,
    ]);
    expect(written.filter((line) => line.includes('Wizzard challenger not found'))).toHaveLength(1);

    const definition: WizzardDefinition = {
      name: 'challenger',
      settingsUrl: 'wizard/challenger/settings',
      beforePreliminaryHook: () => ({ mode: 'swiss' }),
      beforeEliminationHook: () => ({ mutable: false, mutableFields: [], trees: [] }),
    };
    wizards.register(definition);
    expect(wizards.getSettingsUrl('challenger')).toBe('wizard/challenger/settings');
    expect(wizards.getBeforePreliminaryHook('challenger')).toBe(definition.beforePreliminaryHook);
    expect(wizards.getBeforeEliminationHook('challenger')).toBe(definition.beforeEliminationHook);
    expect(wizards.getBeforeEliminationHook('other')).toBeUndefined();
  });

  it('holds the federation challenger', () => {
    const wizards = TestBed.inject(WizzardService);
    expect(wizards.getWizzard('orvl-challenger')).toBe(OrvlChallengerWizzard);
    expect(wizards.getSettingsUrl('orvl-challenger')).toBe('wizard/orvl-challenger/settings');
  });
});
