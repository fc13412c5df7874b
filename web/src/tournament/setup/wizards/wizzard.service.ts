import { Injectable } from '@angular/core';

import { type BeforePreliminaryHook, TournamentWizards } from '../../../data/tournament/tournament-wizards';
import { LoggerFactory } from '../../../engine/logging/logger-factory';
import { OrvlChallengerWizzard } from './orvl-challenger/orvl-challenger-wizzard';
import type { BeforeEliminationHook, WizzardDefinition } from './wizzard-definition';

/** The wizards by id; a tournament without one, or with an unknown one, gets the general pages and no hooks. */
@Injectable({ providedIn: 'root' })
export class WizzardService extends TournamentWizards {
  private readonly log = LoggerFactory.get('WizzardService');
  private readonly definitions = new Map<string, WizzardDefinition>([[OrvlChallengerWizzard.name, OrvlChallengerWizzard]]);

  /** Adds a wizard; one with the same name replaces it. */
  register(definition: WizzardDefinition): void {
    this.definitions.set(definition.name, definition);
  }

  getWizzard(id: string | undefined): WizzardDefinition | undefined {
    if (!id) return undefined;
    const definition = this.definitions.get(id);
    if (!definition) this.log.warn(`Wizzard ${id} not found`);
    return definition;
  }

  getSettingsUrl(id: string | undefined): string | undefined {
    return this.getWizzard(id)?.settingsUrl;
  }

  getBeforePreliminaryHook(id: string | undefined): BeforePreliminaryHook | undefined {
    return this.getWizzard(id)?.beforePreliminaryHook;
  }

  getBeforeEliminationHook(id: string | undefined): BeforeEliminationHook | undefined {
    return this.getWizzard(id)?.beforeEliminationHook;
  }
}
