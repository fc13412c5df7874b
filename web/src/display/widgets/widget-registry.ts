import { inject, Injectable } from '@angular/core';

import { AppConfigService } from '../../config/app-config.service';
import type { WidgetDefinition } from './widget-definition';
import { registeredWidgetDefinitions } from './widget-definitions';

/** The widget types the editors offer; their options' defaults are fixed when the program starts. */
@Injectable({ providedIn: 'root' })
export class WidgetRegistry {
  private readonly definitions = registeredWidgetDefinitions({
    liveResultsUrl: inject(AppConfigService).getLiveResultsUrl(),
    startedAt: new Date(),
  });

  getAll(): WidgetDefinition[] {
    return this.definitions;
  }

  getById(id: string): WidgetDefinition | undefined {
    return this.definitions.find((definition) => definition.id === id);
  }
}
